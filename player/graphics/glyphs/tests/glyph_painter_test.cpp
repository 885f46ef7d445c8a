/*
 * Paints small solid glyphs on a 16 x 16 surface and compares single pixels with colours worked
 * out here. The fixture refills the surface before each test, inkWith() prepares the ink, and
 * paint() builds a fresh painter with the 65-level weights, so no painter state carries over
 * between calls. Expected mixes come from blended(), which has to round as the painter does.
 */
#include "player/graphics/glyphs/glyph_painter.h"

#include "player/testing/text_test_helpers.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vex {
namespace {

using text_test::colourAt;
using text_test::makeFilled;

constexpr Colour background = makeColour(0x30, 0x20, 0x10);
constexpr Colour ink = makeColour(0xFF, 0x80, 0x40);
constexpr Colour decorationInk = makeColour(0x00, 0x00, 0xF0);
constexpr GlyphWeights grey65 = GlyphWeightTables::grey65();

GlyphBitmap solidGlyph(std::int32_t width, std::int32_t rows, std::uint8_t level) {
  return {0, 0, width, rows, std::vector<std::uint8_t>(std::size_t(width * rows), level)};
}

// Weights are out of 256 and the fraction is dropped: 0xFF over 0x30 at weight 128 gives (32640 +
// 6144) >> 8 = 151. Weight 256 returns the upper colour exactly.
std::uint8_t blendChannel(std::uint32_t under, std::uint32_t over, std::uint32_t weight) {
  return std::uint8_t((weight * over + (256 - weight) * under) >> 8);
}

Colour blended(Colour under, Colour over, std::uint32_t weight) {
  return makeColour(blendChannel(redOf(under), redOf(over), weight),
                    blendChannel(greenOf(under), greenOf(over), weight),
                    blendChannel(blueOf(under), blueOf(over), weight));
}

class GlyphPainterTest : public ::testing::Test {
 protected:
  void SetUp() override { makeFilled(surface, 16, 16, background); }

  void paint(const GlyphBitmap& glyph, std::int32_t x, std::int32_t y, const GlyphInk& glyphInk,
             const ClipRect& clip = {0, 0, 16, 16}) {
    GlyphPainter(surface, grey65, clip).paint(glyph, x, y, glyphInk);
  }

  static GlyphInk inkWith(TextDecoration decoration, OutlineShape shape = OutlineShape::Diagonal,
                          std::int32_t distance = 1) {
    GlyphInk glyphInk;
    glyphInk.textColour = ink;
    glyphInk.decorationColour = decorationInk;
    glyphInk.decoration = decoration;
    glyphInk.outlineShape = shape;
    glyphInk.outlineDistance = distance;
    return glyphInk;
  }

  Surface surface;
};

// The bitmap's own offset (3, 2) places its first pixel, as it is painted at (0, 0). Each level is
// worth 4 of 256, so level 32 weighs 128 and level 1 weighs 4.
TEST_F(GlyphPainterTest, LevelSixtyFourPaintsTheExactColourAndLowerLevelsBlend) {
  const GlyphBitmap glyph{3, 2, 4, 1, {64, 32, 1, 0}};
  paint(glyph, 0, 0, inkWith(TextDecoration::None));
  EXPECT_EQ(colourAt(surface, 3, 2), ink);
  EXPECT_EQ(colourAt(surface, 4, 2), blended(background, ink, 128));
  EXPECT_EQ(colourAt(surface, 5, 2), blended(background, ink, 4));
  EXPECT_EQ(colourAt(surface, 6, 2), background);
}

// The text covers 4 to 6 both ways and its shadow 6 to 8. They share only (6, 6), where the text
// must win; (7, 5) and (5, 7) lie in neither square.
TEST_F(GlyphPainterTest, ShadowLiesTwoPixelsDownRightUnderTheText) {
  paint(solidGlyph(3, 3, 64), 4, 4, inkWith(TextDecoration::Shadow));
  EXPECT_EQ(colourAt(surface, 6, 6), ink);
  EXPECT_EQ(colourAt(surface, 8, 8), decorationInk);
  EXPECT_EQ(colourAt(surface, 7, 5), background);
  EXPECT_EQ(colourAt(surface, 5, 7), background);
  EXPECT_EQ(colourAt(surface, 3, 3), background);
}

TEST_F(GlyphPainterTest, ShadowTakesTheWeightOfItsLevel) {
  paint(solidGlyph(1, 1, 32), 4, 4, inkWith(TextDecoration::Shadow));
  EXPECT_EQ(colourAt(surface, 6, 6), blended(background, decorationInk, 128));
  EXPECT_EQ(colourAt(surface, 4, 4), blended(background, ink, 128));
}

struct OutlineCase {
  OutlineShape shape;
  std::int32_t distance;
  std::initializer_list<std::array<std::int32_t, 2>> outlined;
  std::initializer_list<std::array<std::int32_t, 2>> untouched;
};

TEST_F(GlyphPainterTest, OutlineLiesUnderTheTextInItsShape) {
  const OutlineCase cases[] = {
      {OutlineShape::Diagonal, 1, {{4, 4}, {6, 4}, {4, 6}, {6, 6}}, {{5, 4}, {4, 5}, {6, 5}, {5, 6}}},
      {OutlineShape::Cross, 2, {{3, 5}, {7, 5}, {5, 3}, {5, 7}}, {{4, 4}, {6, 6}, {4, 5}, {5, 4}}},
  };
  for (const OutlineCase& c : cases) {
    // Without a refill the diagonal outline at (4, 4) would still be there when the cross case
    // expects background.
    SetUp();
    SCOPED_TRACE(c.distance);
    paint(solidGlyph(1, 1, 64), 5, 5, inkWith(TextDecoration::Outline, c.shape, c.distance));
    EXPECT_EQ(colourAt(surface, 5, 5), ink);
    for (const auto& [x, y] : c.outlined) EXPECT_EQ(colourAt(surface, x, y), decorationInk) << x << "," << y;
    for (const auto& [x, y] : c.untouched) EXPECT_EQ(colourAt(surface, x, y), background) << x << "," << y;
  }
}

// The text clip ends before column 6, so the glyph's second pixel is dropped. The diagonal outline
// touches only rows 4 and 6, which leaves (6, 5) as background, while (7, 6) shows that the
// outline itself ignores this clip.
TEST_F(GlyphPainterTest, TextOverAnOutlineStaysInsideItsCell) {
  GlyphInk glyphInk = inkWith(TextDecoration::Outline);
  glyphInk.outlineTextClip = {0, 0, 6, 16};
  paint(solidGlyph(2, 1, 64), 5, 5, glyphInk);
  EXPECT_EQ(colourAt(surface, 5, 5), ink);
  EXPECT_EQ(colourAt(surface, 6, 5), background);
  EXPECT_EQ(colourAt(surface, 7, 6), decorationInk);
}

// The first glyph would reach column and row 17, but the clip stops it after (13, 12), shadow
// included. The second covers -6 to 1, so (2, 2) is the outline of its last pixel.
TEST_F(GlyphPainterTest, PaintsOnlyInsideTheClipAndTheSurface) {
  const GlyphBitmap glyph = solidGlyph(8, 8, 64);
  paint(glyph, 10, 10, inkWith(TextDecoration::Shadow), {0, 0, 14, 13});
  paint(glyph, -6, -6, inkWith(TextDecoration::Outline));
  EXPECT_EQ(colourAt(surface, 13, 12), ink);
  EXPECT_EQ(colourAt(surface, 14, 12), background);
  EXPECT_EQ(colourAt(surface, 13, 13), background);
  EXPECT_EQ(colourAt(surface, 15, 15), background);
  EXPECT_EQ(colourAt(surface, 0, 0), ink);
  EXPECT_EQ(colourAt(surface, 2, 2), decorationInk);

  // An 8-bit surface takes no paint, even where the glyph covers it.
  Surface mask;
  mask.create(16, 16, 8);
  GlyphPainter(mask, grey65, {0, 0, 16, 16}).paint(glyph, 0, 0, inkWith(TextDecoration::None));
  EXPECT_EQ(mask.pixelAddress(0, 0)[0], 0);
}

}  // namespace
}  // namespace vex
