/*
 * Allocates bottom-up pixel blocks and copies, blends or tints rectangles of them row by row.
 * Operations between two buffers first compare formats, then pass the rectangle through clipRect,
 * because pixelAddress checks no bounds; tintRect has one buffer and clips for itself. Blends and
 * tints turn a strength of 1 to 255 into a weight out of 256 and leave the arithmetic to the pixel
 * kernels.
 */
#include "player/graphics/pixel_buffer.h"

#include "player/graphics/pixel_kernels.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

namespace vex {

namespace {

// One size shared by a source corner and a destination corner, so cutting an edge on one side has
// to move the corner on the other.
struct ClippedRect {
  std::int32_t srcX, srcY, dstX, dstY, w, h;
};

// Cuts a rectangle copy down to the part that lies inside both buffers,
// keeping every pixel at the place it would have without clipping.
std::optional<ClippedRect> clipRect(const PixelBuffer& source, const PixelBuffer& destination, ClippedRect rect) {
  // With srcX = -3, dstX = 5 and w = 10, three columns are missing: w becomes 7, dstX 8 and srcX
  // 0.
  if (rect.srcX < 0) {
    rect.w += rect.srcX;
    rect.dstX -= rect.srcX;
    rect.srcX = 0;
  }
  if (rect.srcY < 0) {
    rect.h += rect.srcY;
    rect.dstY -= rect.srcY;
    rect.srcY = 0;
  }
  // The source cuts above only raise dstX, and this one only raises srcX, so neither makes the
  // other negative again.
  if (rect.dstX < 0) {
    rect.w += rect.dstX;
    rect.srcX -= rect.dstX;
    rect.dstX = 0;
  }
  if (rect.dstY < 0) {
    rect.h += rect.dstY;
    rect.srcY -= rect.dstY;
    rect.dstY = 0;
  }
  if (rect.srcX >= source.width() || rect.srcY >= source.height()) return std::nullopt;
  if (rect.dstX >= destination.width() || rect.dstY >= destination.height()) return std::nullopt;
  rect.w = std::min({rect.w, source.width() - rect.srcX, destination.width() - rect.dstX});
  rect.h = std::min({rect.h, source.height() - rect.srcY, destination.height() - rect.dstY});
  // The cuts above can take more than the whole width or height, and callers may pass a size of
  // zero or less.
  if (rect.w <= 0 || rect.h <= 0) return std::nullopt;
  return rect;
}

bool sameFormat(const PixelBuffer& a, const PixelBuffer& b) { return a.bitsPerPixel() == b.bitsPerPixel(); }

// A tint of strength 1 or more: v becomes ((256 - a) v + a k) >> 8 with
// a = strength + 1 (at most 256) and k the colour's component.
ChannelMix tintMix(Colour colour, std::int32_t strength) {
  // Strength 127 gives weight 128, an even mix: v = 100 and k = 200 become 150. Strength 255 gives
  // 256, leaving v no share.
  const std::int32_t weight = std::min(strength, 255) + 1;
  return ChannelMix::towardColour(std::uint16_t(256 - weight), colour, std::uint16_t(weight));
}

}  // namespace

bool PixelBuffer::create(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel) {
  // Releasing first means each failure below leaves an empty buffer, and the old and new blocks
  // are never held together.
  release();
  if (width < 0 || height < 0 || width > maxDimension || height > maxDimension) return false;
  if (bitsPerPixel != 1 && bitsPerPixel != 8 && bitsPerPixel != 24) return false;
  // Five 24-bit pixels take 15 bytes and get a stride of 16. The size limit above keeps this
  // 32-bit product from overflowing: 16384 x 24 is 393216 bits.
  const std::int32_t stride = strideFor(width, bitsPerPixel);
  const std::size_t size = std::size_t(stride) * std::size_t(height);
  // A zero width or height succeeds without a block: the dimensions are recorded, yet isEmpty
  // stays true.
  if (size > 0) {
    // The trailing parentheses zero the block; nothrow turns a lack of memory into null.
    pixels_.reset(new (std::nothrow) std::uint8_t[size]());
    if (!pixels_) return false;
  }
  width_ = width;
  height_ = height;
  bitsPerPixel_ = bitsPerPixel;
  stride_ = stride;
  bytesPerPixel_ = (bitsPerPixel + 7) / 8;
  return true;
}

bool PixelBuffer::release() {
  pixels_.reset();
  width_ = 0;
  height_ = 0;
  bitsPerPixel_ = 0;
  stride_ = 0;
  bytesPerPixel_ = 0;
  return true;
}

void PixelBuffer::loadPixels(std::span<const std::uint8_t> bytes) {
  const std::size_t count = std::min(bytes.size(), byteSize());
  // The guard keeps null pointers of empty buffers or spans away from memcpy.
  if (count > 0) std::memcpy(pixels(), bytes.data(), count);
}

void PixelBuffer::copyTo(PixelBuffer& destination) const {
  if (!sameFormat(*this, destination)) return;
  if (width_ != destination.width_ || height_ != destination.height_) {
    copyRect(destination, 0, 0, width_, height_, 0, 0);
    return;
  }
  // Equal size and format imply equal stride, so one copy covers all rows with their padding.
  if (byteSize() > 0) std::memcpy(destination.pixels(), pixels(), byteSize());
}

void PixelBuffer::copyRect(PixelBuffer& destination, std::int32_t srcX, std::int32_t srcY, std::int32_t w,
                           std::int32_t h, std::int32_t dstX, std::int32_t dstY) const {
  if (!sameFormat(*this, destination)) return;
  const auto rect = clipRect(*this, destination, {srcX, srcY, dstX, dstY, w, h});
  if (!rect) return;
  const std::size_t rowBytes = std::size_t(rect->w) * bitsPerPixel_ / 8;
  for (std::int32_t row = 0; row < rect->h; ++row) {
    std::memcpy(destination.pixelAddress(rect->dstX, rect->dstY + row), pixelAddress(rect->srcX, rect->srcY + row),
                rowBytes);
  }
}

void PixelBuffer::blendRect(PixelBuffer& destination, std::int32_t srcX, std::int32_t srcY, std::int32_t w,
                            std::int32_t h, std::int32_t dstX, std::int32_t dstY, std::int32_t alpha) const {
  if (alpha <= 0 || bitsPerPixel_ != 24 || !sameFormat(*this, destination)) return;
  const auto rect = clipRect(*this, destination, {srcX, srcY, dstX, dstY, w, h});
  if (!rect) return;
  // Adding 1 makes alpha 255 the full weight of 256, which copies exactly.
  const auto weight = std::uint16_t(std::min(alpha, 255) + 1);
  // The three channels share one weight, so a row is blended as plain bytes.
  const std::size_t rowBytes = std::size_t(rect->w) * 3;
  for (std::int32_t row = rect->h - 1; row >= 0; --row) {
    std::uint8_t* out = destination.pixelAddress(rect->dstX, rect->dstY + row);
    blendBytes(out, out, pixelAddress(rect->srcX, rect->srcY + row), rowBytes, weight);
  }
}

void PixelBuffer::copyTintedRect(PixelBuffer& destination, std::int32_t srcX, std::int32_t srcY, std::int32_t w,
                                 std::int32_t h, std::int32_t dstX, std::int32_t dstY, Colour colour,
                                 std::int32_t strength) const {
  // This comes before the depth test, so an untinted copy also works for 8-bit and 1-bit buffers.
  if (strength <= 0) {
    copyRect(destination, srcX, srcY, w, h, dstX, dstY);
    return;
  }
  if (bitsPerPixel_ != 24 || !sameFormat(*this, destination)) return;
  const auto rect = clipRect(*this, destination, {srcX, srcY, dstX, dstY, w, h});
  if (!rect) return;
  // The mix depends only on colour and strength, so one serves all rows.
  const ChannelMix mix = tintMix(colour, strength);
  for (std::int32_t row = rect->h - 1; row >= 0; --row) {
    mix.apply(destination.pixelAddress(rect->dstX, rect->dstY + row), pixelAddress(rect->srcX, rect->srcY + row),
              std::size_t(rect->w));
  }
}

void PixelBuffer::tintRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, Colour colour,
                           std::int32_t strength) {
  if (bitsPerPixel_ != 24 || x > width_ - 1 || y > height_ - 1 || strength <= 0) return;
  // x = -4 with w = 10 leaves six columns starting at 0.
  if (x < 0) {
    w += x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    y = 0;
  }
  w = std::min(w, width_ - x);
  h = std::min(h, height_ - y);
  // A rectangle wholly left of or above the buffer ends here with a size of zero or less.
  if (w <= 0 || h <= 0) return;
  const ChannelMix mix = tintMix(colour, strength);
  // Bottom row first: rows lie bottom-up, so the memory is read in order.
  for (std::int32_t row = y + h - 1; row >= y; --row)
    mix.apply(pixelAddress(x, row), pixelAddress(x, row), std::size_t(w));
}

}  // namespace vex
