#pragma once

#include "player/graphics/colour.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace vex {

// A block of pixels in the bottom-up bitmap layout: the top row (y = 0) is
// the last row in memory, every row is padded to a multiple of 4 bytes, and
// 24-bit pixels are stored blue, green, red. 8-bit buffers hold grey levels
// or coverage; 1-bit buffers pack 8 pixels a byte, leftmost in the top bit.
//
// The memory is zero-filled on creation and owned by the buffer; buffers are
// not copyable, their contents move only through the operations below.
class PixelBuffer {
 public:
  // Largest width or height accepted by create.
  static constexpr std::int32_t maxDimension = 16384;

  PixelBuffer() = default;
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;
  virtual ~PixelBuffer() = default;

  static constexpr std::int32_t strideFor(std::int32_t width, std::int32_t bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
  }

  // Releases what the buffer held and allocates a zero-filled block.
  // Fails, leaving the buffer empty, for a negative size, a size above
  // maxDimension, a bit count other than 1, 8 or 24, or no memory.
  bool create(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel);
  bool release();

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t bitsPerPixel() const { return bitsPerPixel_; }
  std::int32_t stride() const { return stride_; }
  std::int32_t bytesPerPixel() const { return bytesPerPixel_; }
  std::size_t byteSize() const { return std::size_t(stride_) * std::size_t(height_); }
  std::uint8_t* pixels() { return pixels_.get(); }
  const std::uint8_t* pixels() const { return pixels_.get(); }
  bool isEmpty() const { return !pixels_; }

  // The byte holding pixel (x, y). No bounds check: callers clip.
  std::uint8_t* pixelAddress(std::int32_t x, std::int32_t y) { return pixels_.get() + rowOffset(y) + columnOffset(x); }
  const std::uint8_t* pixelAddress(std::int32_t x, std::int32_t y) const {
    return pixels_.get() + rowOffset(y) + columnOffset(x);
  }

  // Copies bytes into pixel memory from its start, as many as fit; the
  // rest keeps its value.
  void loadPixels(std::span<const std::uint8_t> bytes);

  // Copies the whole buffer; between buffers of different sizes only the
  // common top-left area. Buffers of different formats are left alone.
  void copyTo(PixelBuffer& destination) const;

  // Copies the clipped rectangle of w x h pixels at (srcX, srcY) to
  // (dstX, dstY) of the destination, which must have the same format.
  void copyRect(PixelBuffer& destination, std::int32_t srcX, std::int32_t srcY, std::int32_t w, std::int32_t h,
                std::int32_t dstX, std::int32_t dstY) const;

  // Blends the clipped rectangle over the destination with a constant
  // alpha: 0 or less draws nothing, 255 or more copies. 24-bit only.
  void blendRect(PixelBuffer& destination, std::int32_t srcX, std::int32_t srcY, std::int32_t w, std::int32_t h,
                 std::int32_t dstX, std::int32_t dstY, std::int32_t alpha) const;

  // Moves a rectangle of this buffer toward a solid colour, in place:
  // strength 0 or less changes nothing, 255 or more paints the colour.
  // 24-bit only.
  void tintRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, Colour colour, std::int32_t strength);

  // Copies the clipped rectangle as copyRect does, tinted on the way as
  // tintRect would tint the copy: the same bytes without a tinted buffer
  // to keep. 24-bit only.
  void copyTintedRect(PixelBuffer& destination, std::int32_t srcX, std::int32_t srcY, std::int32_t w, std::int32_t h,
                      std::int32_t dstX, std::int32_t dstY, Colour colour, std::int32_t strength) const;

 private:
  std::ptrdiff_t rowOffset(std::int32_t y) const { return std::ptrdiff_t(height_ - 1 - y) * stride_; }
  std::ptrdiff_t columnOffset(std::int32_t x) const { return std::ptrdiff_t(x) * bitsPerPixel_ / 8; }

  std::unique_ptr<std::uint8_t[]> pixels_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t bitsPerPixel_ = 0;
  std::int32_t stride_ = 0;
  std::int32_t bytesPerPixel_ = 0;
};

}  // namespace vex
