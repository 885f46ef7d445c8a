#pragma once

#include "player/graphics/colour.h"
#include "player/graphics/surface.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

namespace vex::text_test {

inline Colour colourAt(const PixelBuffer& buffer, std::int32_t x, std::int32_t y) {
  const std::uint8_t* p = buffer.pixelAddress(x, y);
  return makeColour(p[2], p[1], p[0]);
}

inline void makeFilled(Surface& surface, std::int32_t width, std::int32_t height, Colour background) {
  surface.create(width, height, 24);
  surface.fillRect(0, 0, width, height, background, 0, true);
}

// The smallest rectangle holding every pixel that passes the test; right and
// bottom are exclusive. Empty when no pixel passes.
struct PixelBox {
  std::int32_t left = INT32_MAX;
  std::int32_t top = INT32_MAX;
  std::int32_t right = INT32_MIN;
  std::int32_t bottom = INT32_MIN;

  bool empty() const { return right == INT32_MIN; }
};

inline PixelBox boxWhere(const PixelBuffer& buffer, const std::function<bool(Colour)>& test) {
  PixelBox box;
  for (std::int32_t y = 0; y < buffer.height(); ++y) {
    for (std::int32_t x = 0; x < buffer.width(); ++x) {
      if (!test(colourAt(buffer, x, y))) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box;
}

inline PixelBox inkBox(const PixelBuffer& buffer, Colour background) {
  return boxWhere(buffer, [background](Colour c) { return c != background; });
}

}  // namespace vex::text_test
