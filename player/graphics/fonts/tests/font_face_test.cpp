/*
 * Checks the glyphs of the faces that FontLibrary hands out, rendered from the fonts installed on
 * the machine. The bounds pin the cell, the range of levels and the rough shape rather than exact
 * pixels, so that different fonts can meet them. One fixture runs its tests for the Mincho and
 * Gothic faces; the other adds DejaVu Sans and looks at the two single bytes that JIS Roman draws
 * differently from ASCII.
 */
#include "player/graphics/fonts/font_face.h"

#include "player/graphics/fonts/font_library.h"
#include "player/graphics/glyphs/text_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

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
  // The baseline must lie in the lower half of the cell, but above its bottom edge.
  EXPECT_GT(face22->ascent(), 11);
  EXPECT_LT(face22->ascent(), 22);

  const GlyphBitmap* square = face22->glyph(blackSquare, GlyphMode::Grey65);
  ASSERT_NE(square, nullptr);
  // Left and top at 0 or more, with the far edges at 22 or less, mean that no ink leaves the
  // 22-pixel cell on any side.
  EXPECT_GE(square->left, 0);
  EXPECT_GE(square->top, 0);
  EXPECT_LE(square->left + square->width, 22);
  EXPECT_LE(square->top + square->rows, 22);
  EXPECT_GE(square->rows, 14);
  // 64 is the top level of Grey65, so at least one pixel inside the square has to be covered
  // completely.
  EXPECT_EQ(*std::max_element(square->levels.begin(), square->levels.end()), 64);
}

// The sizes of one font file share its face: each renders at its own
// size, whichever size rendered last.
TEST_P(FontFaceTest, SizesOfOneFileRenderAtTheirOwnSizeInAnyOrder) {
  FontFace* small = face(12);
  FontFace* large = face(40);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  const GlyphBitmap* largeSquare = large->glyph(blackSquare, GlyphMode::Grey65);
  ASSERT_NE(largeSquare, nullptr);
  EXPECT_GT(largeSquare->rows, 24);
  const GlyphBitmap* smallSquare = small->glyph(blackSquare, GlyphMode::Grey65);
  ASSERT_NE(smallSquare, nullptr);
  EXPECT_LE(smallSquare->rows, 12);
  // The large size renders again after the small one. Had the shared face stayed at 12 pixels, the
  // letter could not be more than 20 rows high.
  const GlyphBitmap* largeLetter = large->glyph('A', GlyphMode::Grey65);
  ASSERT_NE(largeLetter, nullptr);
  EXPECT_GT(largeLetter->rows, 20);
}

// An 88-pixel face gives cells of 88 / 4 = 22 pixels, and the half-width letter must fit in 11.
// The limits are therefore in output pixels, not in those of the face.
TEST_P(FontFaceTest, OversampledGlyphsStayInsideFullOrHalfWidthCells) {
  FontFace* face88 = face(88);
  ASSERT_NE(face88, nullptr);
  const GlyphBitmap* square = face88->glyph(blackSquare, GlyphMode::Oversampled);
  const GlyphBitmap* letter = face88->glyph('A', GlyphMode::Oversampled);
  ASSERT_NE(square, nullptr);
  ASSERT_NE(letter, nullptr);
  EXPECT_GE(square->left, 0);
  EXPECT_LE(square->left + square->width, 22);
  EXPECT_LE(square->top + square->rows, 22);
  EXPECT_GE(square->width, 14);
  EXPECT_GT(letter->width, 0);
  EXPECT_LE(letter->left + letter->width, 11);
  // The index picks the middle row and middle column. Level 16 means that each sub-pixel of that 4
  // x 4 block is set, as it must be deep inside a solid square.
  EXPECT_EQ(square->levels[std::size_t(square->rows / 2 * square->width + square->width / 2)], 16);
}

TEST_P(FontFaceTest, ACharacterTheFontLacksIsAnEmptyGlyph) {
  for (GlyphMode mode : {GlyphMode::Mono, GlyphMode::Grey65}) {
    const GlyphBitmap* missing = face(22)->glyph(privateUse, mode);
    // A missing character still gives a glyph, one with no levels. A null pointer here would mean
    // something else: that there is no rendering to use.
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->levels.empty());
  }
  // 0x82 is the first byte of a two-byte Shift-JIS character. Without its second byte it names no
  // character and must come out as empty as a missing one.
  const GlyphBitmap* loneLead = face(22)->glyph(0x82, GlyphMode::Grey65);
  ASSERT_NE(loneLead, nullptr);
  EXPECT_TRUE(loneLead->levels.empty());
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFaceTest, ::testing::Values(TextStyle::minchoFace(), TextStyle::gothicFace()));

// The columns of a glyph row that have ink, first and last; nullopt when none has.
std::optional<std::pair<std::int32_t, std::int32_t>> inkColumns(const GlyphBitmap& glyph, std::int32_t row) {
  std::optional<std::pair<std::int32_t, std::int32_t>> columns;
  for (std::int32_t x = 0; x < glyph.width; ++x) {
    // Half of the top level 64 counts as ink, so that faint anti-aliased edges do not widen the
    // span.
    if (glyph.levels[std::size_t(row * glyph.width + x)] < 32) continue;
    if (!columns) columns.emplace(x, x);
    columns->second = x;
  }
  return columns;
}

// Fetches single-byte glyphs at one fixed height; a face that cannot be had gives null, which the
// tests catch with their first assertion.
class JisRomanGlyphTest : public ::testing::TestWithParam<std::string_view> {
 protected:
  const GlyphBitmap* glyph(std::uint16_t code) {
    FontFace* face = FontLibrary::instance().face(GetParam(), kCell, true);
    return face ? face->glyph(code, GlyphMode::Grey65) : nullptr;
  }

  static constexpr std::int32_t kCell = 22;
};

TEST_P(JisRomanGlyphTest, ByteFiveCIsANarrowYenSign) {
  const GlyphBitmap* yen = glyph(0x5C);
  ASSERT_NE(yen, nullptr);
  ASSERT_GE(yen->rows, 10);
  // 22 * 3 / 4 is 16 in whole numbers, which lies between a half-width cell of 11 and a full-width
  // one of 22.
  EXPECT_LE(yen->left + yen->width, kCell * 3 / 4) << "not the full-width yen sign";
  // A backslash has ink at the top left and the bottom right only; the yen
  // sign's arms reach both sides at the top and its stem stands in the middle.
  const auto top = inkColumns(*yen, 0);
  const auto bottom = inkColumns(*yen, yen->rows - 1);
  ASSERT_TRUE(top && bottom);
  EXPECT_LT(top->first, yen->width / 3);
  EXPECT_GT(top->second, yen->width * 2 / 3);
  // First plus last column is twice the centre, so a difference of 2 allows the centre to move by
  // one pixel. Arms over columns 0 to 10 and a stem over 4 to 5 give 10 and 9, which passes; a
  // backslash going from 0 to 1 down to 9 to 10 gives 1 and 19.
  EXPECT_NEAR(top->first + top->second, bottom->first + bottom->second, 2);
}

TEST_P(JisRomanGlyphTest, ByteSevenEIsAnOverlineAtTheTopOfTheCell) {
  const GlyphBitmap* overline = glyph(0x7E);
  ASSERT_NE(overline, nullptr);
  ASSERT_FALSE(overline->levels.empty());
  EXPECT_LE(overline->rows, 3);
  // 22 / 3 is 7, so the whole line has to end within the top seven rows.
  EXPECT_LE(overline->top + overline->rows, kCell / 3) << "a tilde stands in the middle";
  EXPECT_GE(overline->width, 7);
  EXPECT_LE(overline->left + overline->width, kCell * 3 / 4) << "not the full-width overline";
}

// DejaVu Sans draws a backslash and a tilde at the ASCII code points.
INSTANTIATE_TEST_SUITE_P(Faces, JisRomanGlyphTest,
                         ::testing::Values(TextStyle::minchoFace(), TextStyle::gothicFace(), "DejaVu Sans"));

}  // namespace
}  // namespace vex
