#pragma once

// The player's SDL window: the menu bar across the top and the 640 × 480
// picture below it, scaled to the window's size as the chosen Scaling does
// (see SdlView and PictureScaler).  present() only packs the presented
// pixels into the window's copy of the picture; the frame reaches the
// screen in draw(), which the event pump calls when the queue runs empty
// and at most once per display refresh while the game is busy, so present()
// never waits for the display.  With SDL's software renderer (the default)
// the picture is scaled straight into the window's surface and only the
// rectangle that changed goes to the display; a renderer that SDL_RENDER_DRIVER
// asks for scales a texture of the picture itself.  It is also the Display:
// full screen in a listed mode, or over the desktop with the picture scaled.

#include "player/graphics/picture_scaler.h"
#include "player/platform/display.h"
#include "player/platform/sdl/sdl_menu_bar.h"
#include "player/platform/sdl/sdl_view.h"
#include "player/platform/window.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace vex {

class MessageQueue;

class SdlWindow final : public Window, public Display {
 public:
  // Creates the window hidden at (0, 0).  Check isOpen().
  explicit SdlWindow(MessageQueue& messages);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  bool isOpen() const { return renderer_ != nullptr; }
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
  Size largestWindowArea() const override;
  void setScaling(Scaling scaling) override;
  Point windowPosition() const override;
  void moveWindow(Point topLeft) override;

  // Without a window manager nobody gives a clicked window the keyboard:
  // a window without it takes it itself.  True when it did.
  bool takeFocusOnClick();

  SdlMenuBar& menuBar() { return menuBar_; }
  bool isFullScreen() const { return fullScreen_; }
  // Where the bar and the picture lie in the window now.
  const SdlView& view() const { return view_; }
  // The window has a new size (SDL_WINDOWEVENT_SIZE_CHANGED): the view is
  // laid out anew and drawn whole.  The new picture area, for a Size
  // message, while in a window; nullopt in full screen.  windowArea() stays
  // the area before a maximise until the window is restored.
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
  // Draws the frame and hands it to the display.  With the software
  // renderer and the menu closed, only the window pixels that the picture
  // presented since the last draw reaches are scaled again and handed on:
  // the window's surface keeps the rest.  Other renderers redraw all.
  void draw();

 private:
  // Makes the hidden window and its renderer; false if either failed.
  bool open(Point position, Size client);
  static bool onWayland();
  void openAtCurrentSize();
  std::int32_t clientTop() const;
  bool isMaximised() const;
  // The picture area the window has now.
  Size currentArea() const;
  int displayIndex() const;
  bool coverDisplay();
  // Full screen failed: the window clears on resize again.  False.
  bool stayInWindow();
  void fitWindowedSize();
  void layout();
  // The window's surface when the picture can be scaled into it: the
  // software renderer draws there, in 32-bit pixels of the picture's order.
  SDL_Surface* pictureSurface() const;
  // Whether the menu bar or the whole window must be drawn again.
  bool drawsWhole() const;
  void drawIntoSurface(SDL_Surface* surface);
  // Scales the picture's output pixels in `area` (picture output
  // coordinates) into the surface; false if they do not lie inside it.
  bool scaleInto(SDL_Surface* surface, const Rect& area);
  void drawWithRenderer();

  SdlMenuBar menuBar_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool fullScreen_ = false;
  // The picture area of the window, kept while in full screen.
  Size windowArea_{SdlView::kPictureWidth, SdlView::kPictureHeight};
  // The picture area of the window when it was last neither maximised nor
  // in full screen: what it returns to, and what the next run takes.
  Size restoredArea_ = windowArea_;
  bool maximisedBeforeFullScreen_ = false;
  SdlView view_ = SdlView::windowed(SdlMenuBar::kBarHeight, SdlView::windowedClient(SdlMenuBar::kBarHeight, windowArea_));
  Scaling scaling_ = Scaling::SharpBilinear;
  // The picture as presented, top row first, in the display's pixels.
  std::vector<std::uint32_t> picture_;
  PictureScaler scaler_;
  Rect changed_;  // picture pixels presented since the last draw
  bool wholeFrame_ = true;
  bool software_ = false;  // the renderer draws into the window's surface
  Size madeSize_;  // the size the window was made with
};

}  // namespace vex
