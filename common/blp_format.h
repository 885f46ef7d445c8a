#pragma once

// The BLP picture format and the bitmap headers it is made from.
//
// A BLP file is a 7-byte header ("BL", width and height as uint16, the bit
// count as one byte) followed by the pixel rows of a 24-bit bitmap exactly as
// they lie in a BMP file: bottom row first, blue, green, red, every row
// padded to a multiple of 4 bytes. All numbers are little-endian.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vex {

struct BlpHeader {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint8_t bitsPerPixel = 24;
};

constexpr std::size_t blpHeaderSize = 7;

// Bytes per row of a 24-bit picture of the given width.
constexpr std::uint32_t blpStride(std::uint32_t width) { return ((width * 24 + 31) / 32) * 4; }

// nullopt when fewer than 7 bytes are given. Neither the magic nor the bit
// count is checked: pixels are always read as 24-bit rows.
std::optional<BlpHeader> parseBlpHeader(std::span<const std::uint8_t> bytes);
std::array<std::uint8_t, blpHeaderSize> encodeBlpHeader(const BlpHeader& header);

// The 14-byte file header and 40-byte info header at the start of a BMP.
struct BitmapHeaders {
  std::uint32_t pixelDataOffset = 0;
  std::uint32_t infoHeaderSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t bitCount = 0;
};

constexpr std::size_t bitmapHeadersSize = 54;

// nullopt unless both headers are whole, the file starts with "BM", the info
// header is at least 40 bytes and the pixels are uncompressed.
std::optional<BitmapHeaders> parseBitmapHeaders(std::span<const std::uint8_t> bytes);

}  // namespace vex
