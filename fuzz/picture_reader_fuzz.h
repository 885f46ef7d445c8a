// Shared body of the picture reader fuzz targets: any bytes as a picture
// file; the reader either refuses them or builds a picture that the loader
// can keep in its cache and the show command can copy onto the 640 x 480
// screen, and nothing reads or writes outside its buffers.
#pragma once

#include "player/graphics/pixel_buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace vex::fuzz {

// Where a format keeps its width and height, little-endian.
struct SizeFields {
  std::size_t widthOffset;
  std::size_t heightOffset;
  int bytes;
};

inline std::uint32_t littleEndian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// Pictures of up to 16384 x 16384 are real, but zero-filling such a buffer
// on every run would leave little time for anything else.
inline bool isTooLargeToFuzz(const std::uint8_t* data, std::size_t size, SizeFields fields) {
  if (size < fields.heightOffset + fields.bytes) return false;
  const std::uint64_t width = littleEndian(data + fields.widthOffset, fields.bytes) & 0xFFFFFF;
  const std::uint64_t height = littleEndian(data + fields.heightOffset, fields.bytes) & 0xFFFFFF;
  return width * height > 1024 * 1024;
}

template <typename Reader>
int fuzzPictureReader(const std::uint8_t* data, std::size_t size, SizeFields fields, Reader read) {
  if (isTooLargeToFuzz(data, size, fields)) return 0;
  PixelBuffer picture;
  if (!read(std::span<const std::uint8_t>(data, size), picture)) return 0;
  PixelBuffer cached;
  if (cached.create(picture.width(), picture.height(), 24)) picture.copyTo(cached);
  static PixelBuffer screen;
  if (screen.isEmpty() && !screen.create(640, 480, 24)) std::abort();
  cached.copyTo(screen);
  return 0;
}

}  // namespace vex::fuzz
