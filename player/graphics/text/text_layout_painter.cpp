/*
 * Paints the glyphs of a finished layout, offset by the paragraph's corner. The style's antiAlias
 * picks glyph mode, weight table and outline shape together, so they stay matched.
 */
#include "player/graphics/text/text_layout_painter.h"

#include "player/graphics/fonts/font_face.h"

namespace vex {

namespace {

constexpr GlyphWeights monoTable = GlyphWeightTables::mono();
constexpr GlyphWeights grey65Table = GlyphWeightTables::grey65();

GlyphInk inkOf(const TextStyle& style, bool antiAlias) {
  GlyphInk ink;
  ink.textColour = style.textColour;
  ink.decorationColour = style.decorationColour;
  ink.decoration = style.decoration;
  if (!antiAlias) {
    ink.outlineShape = OutlineShape::Cross;
    // The enum's numeric value serves as the outline's distance.
    ink.outlineDistance = std::int32_t(style.decoration);
  }
  return ink;
}

}  // namespace

void paintLines(Surface& surface, const TextLayout& layout, std::int32_t x, std::int32_t y, const TextStyle& style,
                const ClipRect& clip, std::size_t clustersShown) {
  const bool antiAlias = style.antiAlias == 1;
  const GlyphMode mode = antiAlias ? GlyphMode::Grey65 : GlyphMode::Mono;
  const GlyphInk ink = inkOf(style, antiAlias);
  GlyphPainter painter(surface, antiAlias ? grey65Table : monoTable, clip);
  for (const LaidOutLine& line : layout.lines) {
    for (const PositionedGlyph& glyph : line.glyphs) {
      // Skips rather than stops, because glyphs are in visual order: in a right-to-left line the
      // clusters typed first stand at the right, late in the list.
      if (glyph.cluster >= clustersShown) continue;
      if (const GlyphBitmap* bitmap = glyph.face->glyphOfIndex(glyph.glyphIndex, mode)) {
        painter.paint(*bitmap, x + glyph.x, y + glyph.y, ink);
      }
    }
  }
}

}  // namespace vex
