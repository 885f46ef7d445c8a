#pragma once

#include "player/graphics/glyphs/glyph_painter.h"
#include "player/graphics/glyphs/text_style.h"
#include "player/graphics/surface.h"
#include "player/graphics/text/text_layout.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace vex {

// Draws a laid-out paragraph with its top-left corner at (x, y), in the
// style's colour and shadow or outline, as the seed's text draws: antiAlias
// 1 from 65-level glyph bitmaps with a diagonal outline, else plain with a
// cross-shaped one. Only the first `clustersShown` grapheme clusters are
// drawn, and nothing outside `clip`.
void paintLines(Surface& surface, const TextLayout& layout, std::int32_t x, std::int32_t y, const TextStyle& style,
                const ClipRect& clip = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                std::size_t clustersShown = std::numeric_limits<std::size_t>::max());

}  // namespace vex
