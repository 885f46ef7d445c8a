#pragma once

#include "player/graphics/pixel_buffer.h"

#include <cstdint>
#include <span>

namespace vex {

// Reads a CP4 file: "CP4", width and height as uint16, the bit count (24),
// then LZSS-compressed rows of the BLP layout in which every row after the
// bottom one is stored exclusive-ored with the row below it. Compressed data
// that ends early decodes as far as it goes; the rest of the rows are zero
// before the exclusive-or is undone. Fails for a wrong magic, a bit count
// other than 24 or a size that cannot be made.
bool readCp4(std::span<const std::uint8_t> file, PixelBuffer& picture);

}  // namespace vex
