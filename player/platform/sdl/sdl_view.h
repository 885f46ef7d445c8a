#pragma once

// Where the menu bar and the 640 × 480 picture lie in the window's pixels.
// In a window the bar keeps its own size across the top, and the picture
// fills the client area below it as large as it fits with its aspect kept,
// centred between black margins.  In full screen the picture is scaled to
// the output in the same way and the bar, drawn over its top, is scaled
// with it.
//
// The menu bar works in view coordinates: the window's own pixels in a
// window, the picture's pixels in full screen.

#include "player/platform/display.h"
#include "player/platform/geometry.h"

#include <cstdint>

namespace vex {

class SdlView {
 public:
  static constexpr std::int32_t kPictureWidth = 640;
  static constexpr std::int32_t kPictureHeight = 480;

  // A window of this client size with a menu bar of this height.
  static SdlView windowed(std::int32_t menuBarHeight, Size client, Scaling scaling = Scaling::SharpBilinear);
  // The client size of a window whose picture area (below the bar) has this size.
  static Size windowedClient(std::int32_t menuBarHeight, Size pictureArea);
  // Full screen on an output of this many pixels.
  static SdlView fullScreen(std::int32_t outputWidth, std::int32_t outputHeight,
                            Scaling scaling = Scaling::SharpBilinear);

  // View coordinates, in which the menu bar draws and is hit.
  Rect toWindow(const Rect& view) const { return menu_.toWindow(view); }
  Point toWindow(Point view) const { return menu_.toWindow(view); }
  Point toView(Point window) const { return menu_.fromWindow(window); }
  // The bar's width in view coordinates: across the window, or the picture's width.
  std::int32_t barWidth() const { return barWidth_; }

  // Picture pixels in window pixels, and back (outside the picture when the
  // window pixel lies in a margin or on the bar).
  Rect pictureToWindow(const Rect& picture) const { return picture_.toWindow(picture); }
  Point pictureToWindow(Point picture) const { return picture_.toWindow(picture); }
  Point toPicture(Point window) const { return picture_.fromWindow(window); }
  // The picture shows at a whole multiple of its size, each of its pixels a
  // square of window pixels.
  bool scalesByWholeMultiple() const;
  // The picture's scale: window pixels per picture pixel.
  double scale() const { return picture_.scale; }
  // The picture's size in window pixels.
  Size pictureSize() const;

 private:
  // A scale about an origin, from some coordinates to the window's pixels.
  struct Mapping {
    double scale = 1.0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;

    Point toWindow(Point from) const;
    Rect toWindow(const Rect& from) const;
    Point fromWindow(Point window) const;
    std::int32_t unscale(std::int32_t offset) const;
  };

  // The picture as large as it fits into `area` as `scaling` scales, centred.
  static Mapping fit(const Rect& area, Scaling scaling);

  SdlView(Mapping menu, Mapping picture, std::int32_t barWidth) : menu_(menu), picture_(picture), barWidth_(barWidth) {}

  Mapping menu_;
  Mapping picture_;
  std::int32_t barWidth_;
};

}  // namespace vex
