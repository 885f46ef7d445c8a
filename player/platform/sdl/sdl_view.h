#pragma once

// Where the view (the 640 × 480 picture, with the menu bar above it in a
// window) lies in the window's pixels.  In a window the view fills the
// window at scale 1; in full screen it is scaled to the output with its
// aspect kept and centred.

#include "player/platform/geometry.h"

#include <cstdint>

namespace vex {

class SdlView {
 public:
  static constexpr std::int32_t kPictureWidth = 640;
  static constexpr std::int32_t kPictureHeight = 480;

  // A window: the menu bar's height above the picture.
  static SdlView windowed(std::int32_t menuBarHeight);
  // Full screen on an output of this many pixels.
  static SdlView fullScreen(std::int32_t outputWidth, std::int32_t outputHeight);

  // The view's size: the window's client size in a window.
  std::int32_t width() const { return kPictureWidth; }
  std::int32_t height() const { return pictureTop_ + kPictureHeight; }
  // The picture's top row in view coordinates.
  std::int32_t pictureTop() const { return pictureTop_; }

  // A view rectangle in window pixels.
  Rect toWindow(const Rect& view) const;
  Point toWindow(Point view) const;
  // A window pixel in view coordinates (outside the view when it lies in the
  // margins of a scaled full screen).
  Point toView(Point window) const;

 private:
  SdlView(std::int32_t pictureTop, double scale, std::int32_t originX, std::int32_t originY)
      : pictureTop_(pictureTop), scale_(scale), originX_(originX), originY_(originY) {}

  std::int32_t pictureTop_;
  double scale_;
  std::int32_t originX_;
  std::int32_t originY_;
};

}  // namespace vex
