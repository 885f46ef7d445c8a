#include "player/platform/sdl/sdl_view.h"

#include <algorithm>
#include <cmath>

namespace vex {

SdlView SdlView::windowed(std::int32_t menuBarHeight) { return {menuBarHeight, 1.0, 0, 0}; }

SdlView SdlView::fullScreen(std::int32_t outputWidth, std::int32_t outputHeight) {
  const double scale = std::min(double(outputWidth) / kPictureWidth, double(outputHeight) / kPictureHeight);
  const auto scaledWidth = std::int32_t(std::lround(kPictureWidth * scale));
  const auto scaledHeight = std::int32_t(std::lround(kPictureHeight * scale));
  return {0, scale, (outputWidth - scaledWidth) / 2, (outputHeight - scaledHeight) / 2};
}

Point SdlView::toWindow(Point view) const {
  return {originX_ + std::int32_t(std::lround(view.x * scale_)), originY_ + std::int32_t(std::lround(view.y * scale_))};
}

Rect SdlView::toWindow(const Rect& view) const {
  const Point topLeft = toWindow(Point{view.x, view.y});
  const Point bottomRight = toWindow(Point{view.right(), view.bottom()});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Point SdlView::toView(Point window) const {
  return {std::int32_t(std::floor((window.x - originX_) / scale_)),
          std::int32_t(std::floor((window.y - originY_) / scale_))};
}

}  // namespace vex
