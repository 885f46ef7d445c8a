#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vex {

// A decoded picture in the player's pixel layout: 24-bit blue, green, red,
// rows bottom-up, each row padded to a multiple of 4 bytes (stride).
struct DecodedPicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t stride = 0;
  std::vector<std::uint8_t> pixels;  // stride x height bytes, bottom row first
};

// The system's picture decoder: turns an encoded picture held in memory
// (JPEG, PNG, GIF, BMP and whatever else the platform reads) into pixels.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  // False when the data is not a picture the decoder understands or is
  // larger than maxDimension in either direction; `picture` is then empty.
  virtual bool decode(std::span<const std::uint8_t> encoded, DecodedPicture& picture) = 0;

  static constexpr std::int32_t maxDimension = 16384;
};

}  // namespace vex
