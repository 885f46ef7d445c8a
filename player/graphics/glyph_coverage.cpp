/*
 * Turns an enlarged 1-bit bitmap into one count per output pixel by adding up the set bits of one
 * nibble from each of its block's rows. The result spans the whole cell, blank margins included,
 * with left and top at 0.
 */
#include "player/graphics/glyph_coverage.h"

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
                // Even columns take the high nibble, odd ones the low.
                out[c] += nibbleBits[(c & 1) ? (byte & 0x0F) : (byte >> 4)];
            }
        }
    }
    return cell;
}

}  // namespace vex
