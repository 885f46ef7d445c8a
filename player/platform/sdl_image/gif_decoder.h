#pragma once

// GIF pictures decoded with giflib straight into the player's pixel memory.

#include <cstdint>
#include <span>

namespace vex {

// Decodes the first image of a GIF file, which must be `width` x `height`
// pixels, into `pixels` (24-bit blue, green, red, rows bottom-up, each row
// padded to a multiple of 4 bytes). Its place on the GIF's logical screen and
// any later image are ignored; the transparent colour of its graphic control
// extension shows as black, and an index without a colour in the table as
// white. Rows of an interlaced image come back in their places. When the
// image data ends or breaks early, the rest of the picture shows colour 0.
// False when the file is no GIF or holds no image of that size.
bool decodeGif(std::span<const std::uint8_t> encoded, std::int32_t width, std::int32_t height, std::uint8_t* pixels);

}  // namespace vex
