#pragma once

// Checks of the pictures rows and buttons are made of.

#include "player/testing/golden_screen.h"
#include "player/testing/screen_pixels.h"
#include "player/widgets/row.h"

#include <cstdint>

namespace vex::testing {

// Whether any pixel of the picture has the colour.
inline bool holds(const PixelBuffer& picture, std::uint32_t colour) {
  for (std::int32_t y = 0; y < picture.height(); ++y) {
    for (std::int32_t x = 0; x < picture.width(); ++x) {
      if (colourAt(picture, x, y) == colour) return true;
    }
  }
  return false;
}

// Whether the screen shows the row's picture of the slot where the row lies.
inline bool screenShows(const PixelBuffer& screen, const Row& row, RowImage slot) {
  return differenceOf(screen, row.area, row.image(slot)).count == 0;
}

}  // namespace vex::testing
