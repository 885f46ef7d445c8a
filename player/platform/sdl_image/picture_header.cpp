#include "player/platform/sdl_image/picture_header.h"

#include "common/binary_io.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vex {

namespace {

using Bytes = std::span<const std::uint8_t>;

bool startsWith(Bytes bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

std::optional<std::uint32_t> bigEndian(Bytes bytes, std::size_t offset, std::size_t count) {
  if (offset > bytes.size() || bytes.size() - offset < count) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes[offset + i];
  return value;
}

template <std::size_t N>
bool isOneOf(std::uint8_t value, const std::array<std::uint8_t, N>& allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// The signature, then IHDR, which must come first and hold 13 bytes.
std::optional<PictureHeader> readPng(Bytes bytes) {
  if (bytes.size() < 24 || *bigEndian(bytes, 8, 4) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  return PictureHeader{PictureFormat::Png, *bigEndian(bytes, 16, 4), *bigEndian(bytes, 20, 4)};
}

// Bytes in a colour table whose size field is `flags`' low three bits.
std::size_t gifColourTableSize(std::uint8_t flags) { return flags & 0x80 ? 3 * (std::size_t(2) << (flags & 7)) : 0; }

// The decoder makes the first image of the file, so the walk goes over the
// extension blocks to the first image descriptor. Anything the decoder would
// skip over byte by byte, or an image it would pass by, stops the walk.
std::optional<PictureHeader> readGif(Bytes bytes) {
  constexpr std::size_t screenEnd = 13;
  constexpr std::uint8_t maxCodeSize = 12;
  if (bytes.size() < screenEnd) return std::nullopt;
  std::size_t at = screenEnd + gifColourTableSize(bytes[10]);
  while (at < bytes.size()) {
    const std::uint8_t introducer = bytes[at++];
    if (introducer == ',') {
      const auto width = getU16(bytes, at + 4);
      const auto height = getU16(bytes, at + 6);
      if (!height || at + 8 >= bytes.size()) return std::nullopt;
      const std::size_t codeSizeAt = at + 9 + gifColourTableSize(bytes[at + 8]);
      if (codeSizeAt >= bytes.size() || bytes[codeSizeAt] > maxCodeSize) return std::nullopt;
      return PictureHeader{PictureFormat::Gif, *width, *height};
    }
    if (introducer != '!' || at >= bytes.size()) return std::nullopt;
    ++at;  // the extension's label
    while (at < bytes.size() && bytes[at] != 0) at += 1 + std::size_t(bytes[at]);
    if (at >= bytes.size()) return std::nullopt;
    ++at;  // the empty block that ends the extension
  }
  return std::nullopt;
}

bool isJpegFrameMarker(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isJpegStandaloneMarker(std::uint8_t marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

// Marker segments from the start of image up to the first frame header,
// which holds the height and then the width. Bytes between segments, a
// segment too short for its own length, or the image data, the end or a
// second start before any frame header stop the walk.
std::optional<PictureHeader> readJpeg(Bytes bytes) {
  std::size_t at = 2;
  while (at < bytes.size() && bytes[at] == 0xFF) {
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at >= bytes.size()) return std::nullopt;
    const std::uint8_t marker = bytes[at++];
    if (isJpegFrameMarker(marker)) {
      const auto height = bigEndian(bytes, at + 3, 2);
      const auto width = bigEndian(bytes, at + 5, 2);
      if (!width || !height) return std::nullopt;
      return PictureHeader{PictureFormat::Jpeg, *width, *height};
    }
    if (isJpegStandaloneMarker(marker)) continue;
    const auto length = bigEndian(bytes, at, 2);
    if (!length || *length < 2 || marker == 0x00 || (marker >= 0xD8 && marker <= 0xDA)) return std::nullopt;
    at += *length;
  }
  return std::nullopt;
}

// The 12-byte core header has 16-bit sizes; every longer one 32-bit signed
// sizes, a negative height meaning rows stored top-down.
std::optional<PictureHeader> readBmp(Bytes bytes) {
  const auto infoSize = getU32(bytes, 14);
  if (!infoSize) return std::nullopt;
  if (*infoSize == 12) {
    const auto height = getU16(bytes, 20);
    if (!height) return std::nullopt;
    return PictureHeader{PictureFormat::Bmp, *getU16(bytes, 18), *height};
  }
  const auto height = getU32(bytes, 22);
  if (!height) return std::nullopt;
  const std::int64_t rows = std::int32_t(*height);
  return PictureHeader{PictureFormat::Bmp, std::int32_t(*getU32(bytes, 18)), rows < 0 ? -rows : rows};
}

// TGA has no magic: the header's colour-map type, image type and pixel
// depth must be ones the format defines.
std::optional<PictureHeader> readTga(Bytes bytes) {
  constexpr std::array<std::uint8_t, 6> imageTypes{1, 2, 3, 9, 10, 11};
  constexpr std::array<std::uint8_t, 5> depths{8, 15, 16, 24, 32};
  if (bytes.size() < 18 || bytes[1] > 1 || !isOneOf(bytes[2], imageTypes) || !isOneOf(bytes[16], depths))
    return std::nullopt;
  const bool colourMapped = (bytes[2] & 7) == 1;
  if (colourMapped && bytes[1] != 1) return std::nullopt;
  return PictureHeader{PictureFormat::Tga, *getU16(bytes, 12), *getU16(bytes, 14)};
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1A\n")) return readPng(bytes);
  if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) return readGif(bytes);
  if (startsWith(bytes, "\xFF\xD8")) return readJpeg(bytes);
  if (startsWith(bytes, "BM")) return readBmp(bytes);
  return readTga(bytes);
}

}  // namespace vex
