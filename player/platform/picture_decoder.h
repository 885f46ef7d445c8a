#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace vex {

// Memory for a decoded picture of the given size in the player's pixel
// layout: 24-bit blue, green, red, rows bottom-up, each row padded to a
// multiple of 4 bytes (PictureDecoder::strideFor), stride x height bytes,
// zero-filled. Null when it cannot be had.
using PixelAllocator = std::function<std::uint8_t*(std::int32_t width, std::int32_t height)>;

// The system's picture decoder: turns an encoded picture held in memory
// (JPEG, PNG, GIF, BMP and whatever else the platform reads) into pixels.
class PictureDecoder {
 public:
  static constexpr std::int32_t maxDimension = 16384;

  static constexpr std::int32_t strideFor(std::int32_t width) { return ((width * 24 + 31) / 32) * 4; }

  virtual ~PictureDecoder() = default;

  // Reads the picture's size from its header and, only when both sides lie
  // within 1 to maxDimension, asks `allocate` for the memory and decodes
  // into it. False when the data is not a picture the decoder reads, claims
  // a larger size or cannot be decoded; memory already given may then hold
  // anything.
  virtual bool decode(std::span<const std::uint8_t> encoded, const PixelAllocator& allocate) = 0;
};

}  // namespace vex
