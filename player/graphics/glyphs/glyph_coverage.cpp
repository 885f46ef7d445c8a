/*
 * Counts the set sub-pixels of each output pixel's block, then cuts the cell down to its inked
 * rectangle. count fills a cell-sized bitmap, and trimmed copies the inked part with its offset,
 * so painting need not visit blank margins.
 */
#include "player/graphics/glyphs/glyph_coverage.h"

#include <algorithm>

namespace vex {

GlyphBitmap GlyphCoverage::count(const std::uint8_t* bits, std::size_t stride, std::int32_t cellWidth,
                                 std::int32_t cellHeight) {
  GlyphBitmap cell;
  if (cellWidth <= 0 || cellHeight <= 0) return cell;
  cell.width = cellWidth;
  cell.rows = cellHeight;
  cell.levels.assign(std::size_t(cellWidth) * std::size_t(cellHeight), 0);
  for (std::int32_t r = 0; r < cellHeight; ++r) {
    std::uint8_t* out = cell.levels.data() + std::size_t(r) * std::size_t(cellWidth);
    const std::uint8_t* block = bits + std::size_t(factor * r) * stride;
    for (std::int32_t sub = 0; sub < factor; ++sub, block += stride) {
      for (std::int32_t c = 0; c < cellWidth; ++c) {
        const std::uint8_t byte = block[c >> 1];
        // One source byte serves two columns: 0xB0 adds 3 to the even one and 0 to the odd one.
        // Four full nibbles make 16 at most.
        out[c] += nibbleBits[(c & 1) ? (byte & 0x0F) : (byte >> 4)];
      }
    }
  }
  return trimmed(cell);
}

GlyphBitmap GlyphCoverage::trimmed(const GlyphBitmap& cell) {
  // The rectangle starts inside out and grows with each covered pixel; right and bottom lie one
  // past the ink. Ink in columns 3 to 5 gives left 3, right 6 and width 3.
  std::int32_t left = cell.width, right = 0, top = cell.rows, bottom = 0;
  for (std::int32_t r = 0; r < cell.rows; ++r) {
    const std::uint8_t* levels = cell.row(r);
    for (std::int32_t c = 0; c < cell.width; ++c) {
      if (levels[c] == 0) continue;
      left = std::min(left, c);
      right = std::max(right, c + 1);
      top = std::min(top, r);
      bottom = std::max(bottom, r + 1);
    }
  }
  GlyphBitmap ink;
  // Without ink, left never dropped below right.
  if (left >= right) return ink;
  ink.left = left;
  ink.top = top;
  ink.width = right - left;
  ink.rows = bottom - top;
  ink.levels.reserve(std::size_t(ink.width) * std::size_t(ink.rows));
  for (std::int32_t r = top; r < bottom; ++r) {
    const std::uint8_t* levels = cell.row(r);
    ink.levels.insert(ink.levels.end(), levels + left, levels + right);
  }
  return ink;
}

}  // namespace vex
