#pragma once

// Reading and painting single colours of 24-bit buffers in tests.

#include "player/graphics/pixel_buffer.h"

#include <cstdint>

namespace vex::testing {

// The colour at (x, y), red in the low byte.
inline std::uint32_t colourAt(const PixelBuffer& buffer, std::int32_t x, std::int32_t y) {
  const std::uint8_t* pixel = buffer.pixelAddress(x, y);
  return std::uint32_t(pixel[2]) | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[0]) << 16;
}

// Fills a 24-bit buffer with one colour.
inline void fill(PixelBuffer& buffer, std::uint32_t colour) {
  buffer.tintRect(0, 0, buffer.width(), buffer.height(), colour, 255);
}

}  // namespace vex::testing
