/*
 * Converts between raw bytes and the two header structs. Each parser tests the span's size first,
 * which is why the number reads after it are dereferenced without a check.
 */
#include "common/blp_format.h"

#include "common/binary_io.h"

namespace vex {

std::optional<BlpHeader> parseBlpHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < blpHeaderSize) return std::nullopt;
  return BlpHeader{*getU16(bytes, 2), *getU16(bytes, 4), bytes[6]};
}

std::array<std::uint8_t, blpHeaderSize> encodeBlpHeader(const BlpHeader& header) {
  std::array<std::uint8_t, blpHeaderSize> bytes{'B', 'L'};
  putU16(bytes, 2, header.width);
  putU16(bytes, 4, header.height);
  bytes[6] = header.bitsPerPixel;
  return bytes;
}

std::optional<BitmapHeaders> parseBitmapHeaders(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < bitmapHeadersSize || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t infoHeaderSize = *getU32(bytes, 14);
  if (infoHeaderSize < 40 || *getU32(bytes, 30) != 0) return std::nullopt;
  // Width and height are taken as signed, so stored bytes FF FF FF FF come out as -1.
  return BitmapHeaders{*getU32(bytes, 10), infoHeaderSize, std::int32_t(*getU32(bytes, 18)),
                       std::int32_t(*getU32(bytes, 22)), *getU16(bytes, 28)};
}

}  // namespace vex
