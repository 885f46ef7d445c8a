/*
 * Parses the header, makes a 24-bit picture of its size and fills it from the bytes behind the
 * header.
 */
#include "player/graphics/pictures/blp_reader.h"

#include "common/blp_format.h"

namespace vex {

bool readBlp(std::span<const std::uint8_t> file, PixelBuffer& picture) {
  const auto header = parseBlpHeader(file);
  if (!header || !picture.create(header->width, header->height, 24)) return false;
  picture.loadPixels(file.subspan(blpHeaderSize));
  return true;
}

}  // namespace vex
