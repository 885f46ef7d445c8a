#pragma once

// Window or full screen.  The picture is always 640 × 480; in a window the
// client area is exactly that size with the menu bar above it, in full
// screen the display is switched to that size (or, when it cannot be, the
// desktop is covered with the picture scaled) and the menu bar shows only
// while the pointer is at the top edge.  Check marks 40002 and 40003 follow
// the mode.  The window's picture area can have any size, the picture shown
// in it as large as it fits; the window sizes ×1, ×2 and ×3 of the menu set
// it to a whole multiple of the picture, and their check marks follow it.

#include "player/core/menu_model.h"
#include "player/persist/window_size_file.h"
#include "player/platform/display.h"
#include "player/platform/geometry.h"

#include <cstdint>
#include <optional>

namespace vex {

class WindowMode {
 public:
  // How many of the window sizes ×1, ×2, ×3 of a picture of this size fit
  // the display's desktop, with the menu bar above the picture and the
  // window's frame around it; at least ×1.
  static int windowSizesThatFit(const Display* display, Size picture);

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

  // The window at `scale` times the picture's size, leaving full screen
  // first.
  void setWindowScale(int scale);
  // The window's picture area has changed to this size (a Size message).
  void windowAreaChanged(Size area);
  // How the picture is scaled, in the window and in full screen; its check
  // mark follows.
  void setScaling(Scaling scaling);
  // The picture area and scaling remembered from an earlier run.  The area
  // is taken when the desktop has room for it; else the largest whole
  // multiple of the picture that fits, and the remembered area is still
  // what windowLook() gives while the window keeps that stand-in size.
  void restoreWindowLook(const WindowLook& look);
  // The picture area the window has, or takes again after full screen; the
  // picture's own size without a display.
  Size windowArea() const;
  // What the next run takes again.
  WindowLook windowLook() const;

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
  Size scaled(int scale) const { return {clientWidth_ * scale, clientHeight_ * scale}; }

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
  Scaling scaling_ = Scaling::SharpBilinear;
  // A remembered area the desktop had no room for, and the area taken in
  // its place.
  std::optional<Size> remembered_;
  Size standIn_;
};

}  // namespace vex
