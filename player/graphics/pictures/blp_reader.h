#pragma once

#include "player/graphics/pixel_buffer.h"

#include <cstdint>
#include <span>

namespace vex {

// Reads a BLP file into a 24-bit picture of the header's size. Whatever bit
// count the header names, the rows are read as 24-bit rows; a file that ends
// early leaves the missing pixels black. Fails only for a header shorter than
// 7 bytes or a size that cannot be made.
bool readBlp(std::span<const std::uint8_t> file, PixelBuffer& picture);

}  // namespace vex
