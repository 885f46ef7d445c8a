/*
 * Blends glyph levels into a surface's pixels, one layer for each copy of the glyph. paint picks
 * the layers for the decoration, paintLayer cuts each to a clip rectangle, and blendRow mixes the
 * colour into one row. Layers blend over what is already there, so decorations have to come before
 * the text.
 */
#include "player/graphics/glyphs/glyph_painter.h"

namespace vex {

namespace {

// Level 0 weighs 0 and leaves its pixel as it is, so no pixel needs a branch.
void blendRow(std::uint8_t* __restrict pixel, const std::uint8_t* __restrict levels, std::int32_t count,
              const std::uint16_t* __restrict weights, std::uint32_t blue, std::uint32_t green, std::uint32_t red) {
  for (std::int32_t c = 0; c < count; ++c, pixel += 3) {
    const std::uint32_t w = weights[levels[c]];
    const std::uint32_t keep = 256 - w;
    // The two weights add up to 256, so the result never exceeds 255. Weight 64 with colour 255
    // over 0 gives 16320 >> 8 = 63.
    pixel[0] = std::uint8_t((w * blue + keep * pixel[0]) >> 8);
    pixel[1] = std::uint8_t((w * green + keep * pixel[1]) >> 8);
    pixel[2] = std::uint8_t((w * red + keep * pixel[2]) >> 8);
  }
}

}  // namespace

// blendRow steps three bytes per pixel, so a surface of another depth gets a clip of zero width
// and nothing is painted. Cutting to the surface here also keeps later pixel addresses inside it.
GlyphPainter::GlyphPainter(Surface& surface, const GlyphWeights& weights, const ClipRect& clip)
    : surface_(surface),
      weights_(weights),
      clip_(clip.intersect({0, 0, surface.bitsPerPixel() == 24 ? surface.width() : 0, surface.height()})) {}

void GlyphPainter::paint(const GlyphBitmap& glyph, std::int32_t x, std::int32_t y, const GlyphInk& ink) {
  switch (ink.decoration) {
    case TextDecoration::Shadow:
      paintLayer(glyph, x + shadowOffset, y + shadowOffset, ink.decorationColour, clip_);
      paintLayer(glyph, x, y, ink.textColour, clip_);
      return;
    case TextDecoration::Outline:
      paintOutline(glyph, x, y, ink);
      return;
    default:
      paintLayer(glyph, x, y, ink.textColour, clip_);
      return;
  }
}

void GlyphPainter::paintOutline(const GlyphBitmap& glyph, std::int32_t x, std::int32_t y, const GlyphInk& ink) {
  const std::int32_t d = ink.outlineDistance;
  const std::array<std::array<std::int32_t, 2>, 4> offsets =
      ink.outlineShape == OutlineShape::Cross
          ? std::array<std::array<std::int32_t, 2>, 4>{{{d, 0}, {-d, 0}, {0, d}, {0, -d}}}
          : std::array<std::array<std::int32_t, 2>, 4>{{{-d, -d}, {d, -d}, {-d, d}, {d, d}}};
  for (const auto& [dx, dy] : offsets) paintLayer(glyph, x + dx, y + dy, ink.decorationColour, clip_);
  // Only the text takes the narrower clip; the outline copies keep the full one. Intersecting with
  // clip_ also replaces the INT32_MIN and INT32_MAX defaults before paintLayer subtracts from
  // them.
  paintLayer(glyph, x, y, ink.textColour, clip_.intersect(ink.outlineTextClip));
}

void GlyphPainter::paintLayer(const GlyphBitmap& glyph, std::int32_t x, std::int32_t y, Colour colour,
                              const ClipRect& clip) {
  const std::int32_t left = x + glyph.left;
  const std::int32_t top = y + glyph.top;
  // Columns and rows count from the bitmap's own corner. With the clip starting at 10 and the
  // bitmap at 7, drawing begins at column 3.
  const std::int32_t firstColumn = std::max(0, clip.left - left);
  const std::int32_t endColumn = std::min(glyph.width, clip.right - left);
  const std::int32_t firstRow = std::max(0, clip.top - top);
  const std::int32_t endRow = std::min(glyph.rows, clip.bottom - top);
  if (firstColumn >= endColumn || firstRow >= endRow) return;

  const std::uint32_t blue = blueOf(colour), green = greenOf(colour), red = redOf(colour);
  for (std::int32_t r = firstRow; r < endRow; ++r) {
    blendRow(surface_.pixelAddress(left + firstColumn, top + r), glyph.row(r) + firstColumn, endColumn - firstColumn,
             weights_.data(), blue, green, red);
  }
}

}  // namespace vex
