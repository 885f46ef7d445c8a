/*
 * Checks glyph bitmaps from the shared font library against the cell they must fit, in the grey,
 * oversampled and mono modes. Each test runs once for each of the two faces listed at the end.
 * Sizes are tested as ranges, since the faces draw the same character differently, while the peak
 * coverage levels are exact.
 */
#include "player/graphics/font_face.h"

#include "player/graphics/font_library.h"
#include "player/graphics/text_style.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vex {
namespace {

constexpr std::uint16_t blackSquare = 0x81A1;  // "■"
constexpr std::uint16_t privateUse = 0xF040;   // no installed font has it

class FontFaceTest : public ::testing::TestWithParam<std::string_view> {
 protected:
  FontFace* face(std::int32_t height) { return FontLibrary::instance().face(GetParam(), height, true); }
};

TEST_P(FontFaceTest, HeightIsTheCellAndAFullWidthGlyphFillsIt) {
  FontFace* face22 = face(22);
  ASSERT_NE(face22, nullptr);
  EXPECT_EQ(face22->cellHeight(), 22);
  EXPECT_GT(face22->ascent(), 11);
  EXPECT_LT(face22->ascent(), 22);

  const GlyphBitmap* square = face22->glyph(blackSquare, GlyphMode::Grey65);
  ASSERT_NE(square, nullptr);
  EXPECT_GE(square->left, 0);
  EXPECT_GE(square->top, 0);
  EXPECT_LE(square->left + square->width, 22);
  EXPECT_LE(square->top + square->rows, 22);
  EXPECT_GE(square->rows, 14);
  // A pixel wholly inside the square has full coverage, and the 65 levels run from 0 to 64.
  EXPECT_EQ(*std::max_element(square->levels.begin(), square->levels.end()), 64);
}

TEST_P(FontFaceTest, OversampledGlyphsStayInsideFullOrHalfWidthCells) {
  FontFace* face88 = face(88);
  ASSERT_NE(face88, nullptr);
  const GlyphBitmap* square = face88->glyph(blackSquare, GlyphMode::Oversampled);
  const GlyphBitmap* letter = face88->glyph('A', GlyphMode::Oversampled);
  ASSERT_NE(square, nullptr);
  ASSERT_NE(letter, nullptr);
  EXPECT_GE(square->left, 0);
  // An 88-pixel face is measured here in a 22-pixel cell, a quarter of its height; a half-width
  // letter gets 11.
  EXPECT_LE(square->left + square->width, 22);
  EXPECT_LE(square->top + square->rows, 22);
  EXPECT_GE(square->width, 14);
  EXPECT_GT(letter->width, 0);
  EXPECT_LE(letter->left + letter->width, 11);
  // Levels are stored row by row without padding, so this is the middle pixel. Full coverage is
  // 16, as for 4 x 4 samples.
  EXPECT_EQ(square->levels[std::size_t(square->rows / 2 * square->width + square->width / 2)], 16);
}

TEST_P(FontFaceTest, ACharacterTheFontLacksIsAnEmptyGlyph) {
  for (GlyphMode mode : {GlyphMode::Mono, GlyphMode::Grey65}) {
    const GlyphBitmap* missing = face(22)->glyph(privateUse, mode);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->levels.empty());
  }
  // In Shift-JIS 0x82 is only the first byte of a two-byte character, so alone it names no glyph.
  const GlyphBitmap* loneLead = face(22)->glyph(0x82, GlyphMode::Grey65);
  ASSERT_NE(loneLead, nullptr);
  EXPECT_TRUE(loneLead->levels.empty());
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFaceTest, ::testing::Values(TextStyle::minchoFace(), TextStyle::gothicFace()));

}  // namespace
}  // namespace vex
