/*
 * Decompresses straight into the picture's own buffer, then restores the rows in place.
 */
#include "player/graphics/pictures/cp4_reader.h"

#include "common/binary_io.h"
#include "player/graphics/pictures/lzss_decoder.h"

#include <cstring>

namespace vex {

namespace {

constexpr std::size_t headerSize = 8;

void undoRowExclusiveOr(PixelBuffer& picture) {
  const std::size_t stride = std::size_t(picture.stride());
  // Rows are restored from row 1 on, because each needs the already restored row before it in
  // memory. The whole stride takes part, padding included.
  for (std::int32_t row = 1; row < picture.height(); ++row) {
    std::uint8_t* current = picture.pixels() + row * stride;
    const std::uint8_t* below = current - stride;
    for (std::size_t i = 0; i < stride; ++i) current[i] ^= below[i];
  }
}

}  // namespace

bool readCp4(std::span<const std::uint8_t> file, PixelBuffer& picture) {
  // The size test comes first, so the fixed header reads stay inside the file.
  if (file.size() < headerSize || std::memcmp(file.data(), "CP4", 3) != 0 || file[7] != 24) return false;
  if (!picture.create(*getU16(file, 3), *getU16(file, 5), 24)) return false;
  decodeLzss(file.subspan(headerSize), {picture.pixels(), picture.byteSize()});
  undoRowExclusiveOr(picture);
  return true;
}

}  // namespace vex
