#pragma once

// Window or full screen.  The picture is always 640 × 480; in a window the
// client area is exactly that size with the menu bar above it, in full
// screen the display is switched to that size (or, when it cannot be, the
// desktop is covered with the picture scaled) and the menu bar shows only
// while the pointer is at the top edge.  Check marks 40002 and 40003 follow
// the mode.

#include "player/core/menu_model.h"
#include "player/platform/display.h"
#include "player/platform/geometry.h"

#include <cstdint>

namespace vex {

class WindowMode {
 public:
  // Records the desktop's mode; `display` may be null (no full screen).
  WindowMode(Display* display, MenuModel& menu);
  WindowMode(const WindowMode&) = delete;
  WindowMode& operator=(const WindowMode&) = delete;
  // Restores the display if it is still changed.
  ~WindowMode();

  // Stores the client size and moves the window to the saved position.
  void init(std::int32_t width, std::int32_t height);
  bool enterFullScreen();
  bool leaveFullScreen();
  // False when the switch failed; the mode is then unchanged.
  bool toggle();
  // Switches the display to width × height for full screen.
  bool changeDisplay(std::int32_t width, std::int32_t height);
  void restoreDisplay();
  // False when the bar already is so.
  bool showMenuBar();
  bool hideMenuBar();
  // The full-screen rule for a pointer move: at the top row (y ≤ 0) the bar
  // shows, anywhere below it hides.  Nothing in a window.
  void pointerMoved(std::int16_t y);

  bool fullScreen() const { return fullScreen_; }
  bool displayChanged() const { return displayChanged_; }

  // The window position to return to: x in the low 16 bits, y in the high.
  std::uint32_t savedPosition() const;
  void setSavedPosition(std::uint32_t packed);
  // Where the window is in window mode; the saved position in full screen.
  Point windowPosition() const;
  // Moves the window (window mode) and remembers the place.
  void moveWindow(Point topLeft);

 private:
  bool tryMode(const DisplayMode& mode);

  Display* display_;
  MenuModel& menu_;
  DisplayMode desktopMode_;
  bool displayChanged_ = false;
  bool menuShown_ = true;
  std::int32_t clientWidth_ = 0;
  std::int32_t clientHeight_ = 0;
  bool fullScreen_ = false;
  std::int16_t savedX_ = 0;
  std::int16_t savedY_ = 0;
};

}  // namespace vex
