#pragma once

// The player's SDL window: the menu bar across the top and the 640 × 480
// picture below it, scaled to the window's size with its aspect kept (see
// SdlView): pixel for pixel at whole multiples, smoothly otherwise.  Drawn
// by SDL's software renderer unless SDL_RENDER_DRIVER asks for another.
// present() only copies pixels into the picture's texture; the frame reaches
// the screen in draw(), which the event pump calls when the queue runs empty
// and at most once per display refresh while the game is busy, so present()
// never waits for the display.  It is also the Display: full screen in a
// listed mode, or over the desktop with the picture scaled.

#include "player/platform/display.h"
#include "player/platform/sdl/sdl_menu_bar.h"
#include "player/platform/sdl/sdl_view.h"
#include "player/platform/window.h"

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace vex {

class MessageQueue;

class SdlWindow final : public Window, public Display {
 public:
  // Creates the window hidden at (0, 0).  Check isOpen().
  explicit SdlWindow(MessageQueue& messages);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  bool isOpen() const { return texture_ != nullptr; }
  void show();
  SDL_Window* handle() const { return window_; }

  void present(const FrameView& frame, const Rect& area) override;
  void setTitle(std::string_view shiftJisTitle) override;
  void setUtf8Title(std::string_view utf8Title) override;
  Rect bounds() const override;

  DisplayMode desktopMode() const override;
  std::vector<DisplayMode> listModes() const override;
  bool enterFullScreen(const DisplayMode& mode) override;
  bool enterDesktopFullScreen() override;
  void leaveFullScreen() override;
  Size windowArea() const override;
  void setWindowArea(Size area) override;
  Point windowPosition() const override;
  void moveWindow(Point topLeft) override;

  SdlMenuBar& menuBar() { return menuBar_; }
  bool isFullScreen() const { return fullScreen_; }
  // Where the bar and the picture lie in the window now.
  const SdlView& view() const { return view_; }
  // The window has a new size (SDL_WINDOWEVENT_SIZE_CHANGED): the view is
  // laid out anew and drawn whole.  The new picture area, for a Size
  // message, while in a window; nullopt in full screen.
  std::optional<Size> resized();
  // Client coordinates are the picture's: (0, 0) is its top-left pixel, the
  // menu bar lies above it.  In full screen the bar covers the picture's top
  // while it is attached, and the client area starts below it, as a window
  // with a menu does.
  Point clientFromWindow(Point window) const;
  Point windowFromClient(Point client) const;

  // Something presented or changed in the menu is not on the screen yet.
  bool needsDraw() const { return !changed_.isEmpty() || wholeFrame_ || menuBar_.needsDraw(); }
  // The next draw redraws everything.
  void invalidate() { wholeFrame_ = true; }
  // Draws the frame and hands it to the display.  With the software renderer,
  // in a window with the menu closed and the picture at a whole multiple of
  // its size, only the part of the picture presented since the last draw is
  // copied again: that renderer draws into the window's own surface, which
  // keeps the rest.  Other renderers, and smooth scaling, redraw all.
  void draw();

 private:
  std::int32_t clientTop() const;
  int displayIndex() const;
  bool coverDisplay();
  void fitWindowedSize();
  void layout();
  void drawWhole();
  void copyPicture(const Rect& area);

  SdlMenuBar menuBar_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool fullScreen_ = false;
  // The picture area of the window, kept while in full screen.
  Size windowArea_{SdlView::kPictureWidth, SdlView::kPictureHeight};
  SdlView view_ = SdlView::windowed(SdlMenuBar::kBarHeight, SdlView::windowedClient(SdlMenuBar::kBarHeight, windowArea_));
  Rect changed_;  // picture pixels presented since the last draw
  bool wholeFrame_ = true;
  bool keepsFrame_ = false;  // the renderer's target keeps its pixels between frames
};

}  // namespace vex
