/*
 * Builds the two scale-and-origin mappings behind a view, one for the menu bar and one for the
 * picture, and converts points and rectangles through them in both directions. The factories
 * choose the mappings, and fit() centres the picture in its area. Drawing goes through toWindow
 * and hit tests through fromWindow, so both must round alike.
 */
#include "player/platform/sdl/sdl_view.h"

#include "player/graphics/picture_scaler.h"

#include <algorithm>
#include <cmath>

namespace vex {

SdlView SdlView::windowed(std::int32_t menuBarHeight, Size client, Scaling scaling) {
  const Rect area{0, menuBarHeight, client.width, std::max(client.height - menuBarHeight, 0)};
  return {Mapping{}, fit(area, scaling), client.width};
}

Size SdlView::windowedClient(std::int32_t menuBarHeight, Size pictureArea) {
  return {pictureArea.width, menuBarHeight + pictureArea.height};
}

SdlView SdlView::fullScreen(std::int32_t outputWidth, std::int32_t outputHeight, Scaling scaling) {
  const Mapping picture = fit({0, 0, outputWidth, outputHeight}, scaling);
  return {picture, picture, kPictureWidth};
}

SdlView::Mapping SdlView::fit(const Rect& area, Scaling scaling) {
  double scale = std::min(double(area.width) / kPictureWidth, double(area.height) / kPictureHeight);
  // An area without width or height, as in a client no taller than the bar, gets scale 1 because
  // unscale() divides by the scale.
  if (scale <= 0) return {1.0, area.x, area.y};
  const Size scaled = PictureScaler::scaledSize({kPictureWidth, kPictureHeight}, {area.width, area.height}, scaling);
  if (scaling == Scaling::Integer) scale = double(scaled.width) / kPictureWidth;
  return {scale, area.x + (area.width - scaled.width) / 2, area.y + (area.height - scaled.height) / 2};
}

Size SdlView::pictureSize() const {
  const Rect picture = pictureToWindow(Rect{0, 0, kPictureWidth, kPictureHeight});
  return {picture.width, picture.height};
}

bool SdlView::scalesByWholeMultiple() const { return picture_.scale == std::floor(picture_.scale); }

Point SdlView::Mapping::toWindow(Point from) const {
  return {originX + std::int32_t(std::lround(from.x * scale)), originY + std::int32_t(std::lround(from.y * scale))};
}

// Both corners are rounded, not the size, so adjoining rectangles meet without gap or overlap: at
// scale 1.25, x 1 with width 1 covers window pixels 1 to 3, two wide.
Rect SdlView::Mapping::toWindow(const Rect& from) const {
  const Point topLeft = toWindow(Point{from.x, from.y});
  const Point bottomRight = toWindow(Point{from.right(), from.bottom()});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// The coordinate whose span of window pixels, [round(c × scale), round((c + 1)
// × scale)), holds `offset`: the inverse of toWindow, also where the scale
// is not whole.
std::int32_t SdlView::Mapping::unscale(std::int32_t offset) const {
  // The floor is only a first guess, since edges are rounded: at scale 1.25, offset 1 gives 0, but
  // coordinate 1 already starts at pixel 1, so the result becomes 1.
  auto coordinate = std::int32_t(std::floor(offset / scale));
  const auto edge = [this](std::int32_t c) { return std::int32_t(std::lround(c * scale)); };
  if (edge(coordinate) > offset) --coordinate;
  if (edge(coordinate + 1) <= offset) ++coordinate;
  return coordinate;
}

Point SdlView::Mapping::fromWindow(Point window) const {
  return {unscale(window.x - originX), unscale(window.y - originY)};
}

}  // namespace vex
