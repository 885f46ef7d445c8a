/*
 * Checks the header, then fills a 24-bit picture from the bytes after it.
 */
#include "player/graphics/blp_reader.h"

#include "common/blp_format.h"

#include <algorithm>
#include <cstring>

namespace vex {

bool readBlp(std::span<const std::uint8_t> file, PixelBuffer& picture) {
    const auto header = parseBlpHeader(file);
    if (!header || !picture.create(header->width, header->height, 24)) return false;
    const auto pixels = file.subspan(blpHeaderSize);
    // Bounded by both sizes; a short file leaves the remaining bytes as create left them.
    std::memcpy(picture.pixels(), pixels.data(), std::min(pixels.size(), picture.byteSize()));
    return true;
}

}  // namespace vex
