#pragma once

#include "player/graphics/colour.h"
#include "player/graphics/glyphs/glyph_bitmap.h"
#include "player/graphics/glyphs/glyph_weights.h"
#include "player/graphics/surface.h"
#include "player/graphics/glyphs/text_style.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vex {

// A rectangle of surface pixels: left and top included, right and bottom
// excluded.
struct ClipRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  ClipRect intersect(const ClipRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

enum class OutlineShape : std::uint8_t {
  Cross,     // copies at (±d, 0) and (0, ±d): plain text
  Diagonal,  // copies at (±1, ±1): anti-aliased text
};

// What a glyph is painted with.
struct GlyphInk {
  Colour textColour = 0xFFFFFF;
  Colour decorationColour = 0;
  TextDecoration decoration = TextDecoration::None;
  OutlineShape outlineShape = OutlineShape::Diagonal;
  std::int32_t outlineDistance = 1;
  // The text over an outline is drawn only inside this rectangle.
  ClipRect outlineTextClip{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
};

// Paints glyph bitmaps onto a 24-bit surface: every level above 0 blends
// its colour in with its weight, channel = (w * colour + (256 - w) *
// channel) >> 8, so weight 256 paints the exact colour. A shadow lies at
// (+2, +2) under the text; an outline is painted wholly before the text.
class GlyphPainter {
 public:
  static constexpr std::int32_t shadowOffset = 2;

  GlyphPainter(Surface& surface, const GlyphWeights& weights, const ClipRect& clip);

  // Paints the glyph whose cell's top-left corner is (x, y).
  void paint(const GlyphBitmap& glyph, std::int32_t x, std::int32_t y, const GlyphInk& ink);

 private:
  void paintOutline(const GlyphBitmap& glyph, std::int32_t x, std::int32_t y, const GlyphInk& ink);
  void paintLayer(const GlyphBitmap& glyph, std::int32_t x, std::int32_t y, Colour colour, const ClipRect& clip);

  Surface& surface_;
  const GlyphWeights& weights_;
  ClipRect clip_;
};

}  // namespace vex
