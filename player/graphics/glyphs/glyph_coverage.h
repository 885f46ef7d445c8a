#pragma once

#include "player/graphics/glyphs/glyph_bitmap.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vex {

// Turns a glyph drawn at four times the size into a 1-bit buffer into one
// coverage level per output pixel: the number of set sub-pixels of its
// 4 x 4 block, counted a nibble at a time.
class GlyphCoverage {
 public:
  static constexpr std::array<std::uint8_t, 16> nibbleBits{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  static constexpr std::int32_t factor = 4;

  // `bits` holds at least 4 * cellHeight rows, top row first, `stride`
  // bytes apart, each at least 4 * cellWidth pixels wide, leftmost pixel in
  // the top bit. The result holds the levels (0-16) of the smallest
  // rectangle of the cell that has every covered pixel, placed by its left
  // and top; a cell with no coverage gives an empty bitmap.
  static GlyphBitmap count(const std::uint8_t* bits, std::size_t stride, std::int32_t cellWidth,
                           std::int32_t cellHeight);

 private:
  static GlyphBitmap trimmed(const GlyphBitmap& cell);
};

}  // namespace vex
