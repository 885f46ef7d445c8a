/*
 * Turns 24-bit rows or 8-bit palette indices into a 24-bit picture. The picture is created before
 * any pixels are looked at, so a short file still succeeds and only the rows it holds are filled
 * in.
 */
#include "player/graphics/pictures/bmp_reader.h"

#include "common/blp_format.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vex {

namespace {

using Palette = std::array<std::array<std::uint8_t, 3>, 256>;

// An offset at or past the end gives an empty span, which the readers take as no data.
std::span<const std::uint8_t> bytesFrom(std::span<const std::uint8_t> file, std::uint64_t offset) {
  return offset < file.size() ? file.subspan(std::size_t(offset)) : std::span<const std::uint8_t>{};
}

// Entries missing from a short file stay black.
Palette readPalette(std::span<const std::uint8_t> table) {
  Palette palette{};
  const std::size_t entries = std::min<std::size_t>(table.size() / 4, 256);
  // Entries are 4 bytes apart; the fourth byte is dropped.
  for (std::size_t i = 0; i < entries; ++i) palette[i] = {table[4 * i], table[4 * i + 1], table[4 * i + 2]};
  return palette;
}

void readIndexed(std::span<const std::uint8_t> pixels, const Palette& palette, PixelBuffer& picture) {
  const std::size_t rowBytes = std::size_t(PixelBuffer::strideFor(picture.width(), 8));
  // Only whole rows count, so an incomplete last row is not drawn. The lower limit of 1 avoids
  // dividing by zero.
  const std::size_t rows = std::min<std::size_t>(pixels.size() / std::max<std::size_t>(rowBytes, 1), picture.height());
  for (std::size_t row = 0; row < rows; ++row) {
    const std::uint8_t* index = pixels.data() + row * rowBytes;
    std::uint8_t* out = picture.pixels() + row * picture.stride();
    for (std::int32_t x = 0; x < picture.width(); ++x, out += 3) std::memcpy(out, palette[index[x]].data(), 3);
  }
}

}  // namespace

bool readBmp(std::span<const std::uint8_t> file, PixelBuffer& picture) {
  const auto headers = parseBitmapHeaders(file);
  if (!headers || !picture.create(headers->width, headers->height, 24)) return false;
  const auto pixels = bytesFrom(file, headers->pixelDataOffset);
  if (headers->bitCount == 24) picture.loadPixels(pixels);
  if (headers->bitCount == 8) {
    // The palette follows the 14-byte file header and the info header.
    readIndexed(pixels, readPalette(bytesFrom(file, 14 + std::uint64_t(headers->infoHeaderSize))), picture);
  }
  return true;
}

}  // namespace vex
