#pragma once

// The screen the window lives on: the modes it lists, full screen, and the
// window's place on the desktop.

#include "player/platform/geometry.h"

#include <cstdint>
#include <vector>

namespace vex {

// How the picture grows to the window's or the screen's size.
enum class Scaling : std::uint8_t {
  // By the largest whole multiple that fits, each pixel a square, with black
  // bars around.
  Integer = 0,
  // As large as fits: by the largest whole multiple, then smoothly the rest
  // of the way, so only the edges between pixels soften.
  SharpBilinear = 1,
  // As large as fits, smoothly.
  Smooth = 2,
};
inline constexpr Scaling kLastScaling = Scaling::Smooth;

struct DisplayMode {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bitsPerPixel = 0;
  std::int32_t refreshRate = 0;  // Hz, 0 when unknown

  friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

class Display {
 public:
  virtual ~Display() = default;

  // The desktop as it is now (not while a full-screen mode is set).
  virtual DisplayMode desktopMode() const = 0;
  // The modes the display lists, in its own order.
  virtual std::vector<DisplayMode> listModes() const = 0;

  // Full screen in exactly this mode, the window a borderless popup covering
  // the display.  False when the display refuses the mode; nothing changed.
  virtual bool enterFullScreen(const DisplayMode& mode) = 0;
  // Full screen over the desktop as it is, the picture scaled up with its
  // aspect kept.  False when refused; nothing changed.
  virtual bool enterDesktopFullScreen() = 0;
  // Back to the captioned window; the desktop's own mode returns.
  virtual void leaveFullScreen() = 0;

  // The window's picture area: its client area below the menu bar, where the
  // picture is shown as large as it fits with its aspect kept.  In full
  // screen, the size the window takes again when it returns.
  virtual Size windowArea() const = 0;
  // Resizes the window to a picture area of this size; in full screen, the
  // size it takes on leaving.  The backend posts a Size message when the
  // window's picture area changes size.
  virtual void setWindowArea(Size size) = 0;

  // The largest picture area a window can have on the desktop: the part
  // of it that panels leave free, less the window's frame and menu bar.
  virtual Size largestWindowArea() const = 0;

  // How the picture is scaled, in a window and in full screen.
  virtual void setScaling(Scaling scaling) = 0;

  // The window's outer top-left corner on the desktop.
  virtual Point windowPosition() const = 0;
  virtual void moveWindow(Point topLeft) = 0;
};

}  // namespace vex
