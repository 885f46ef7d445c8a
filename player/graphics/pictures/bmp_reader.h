#pragma once

#include "player/graphics/pixel_buffer.h"

#include <cstdint>
#include <span>

namespace vex {

// Reads an uncompressed BMP file into a 24-bit picture. 24-bit and 8-bit
// files are read; any other bit count gives a black picture of the file's
// size and still succeeds. Fails for a damaged header or a size that cannot
// be made. Pixels missing from a short file stay black.
bool readBmp(std::span<const std::uint8_t> file, PixelBuffer& picture);

}  // namespace vex
