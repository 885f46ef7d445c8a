#include "player/graphics/glyphs/glyph_coverage.h"

#include "player/graphics/glyphs/glyph_weights.h"

#include <gtest/gtest.h>

#include <vector>

namespace vex {
namespace {

// Two cells side by side over 8 x 8 sub-pixels: byte k of a row holds
// sub-pixel columns 8k to 8k + 7, leftmost in the top bit.
TEST(GlyphCoverageTest, CountsTheSetSubPixelsOfEachFourByFourBlock) {
  const std::vector<std::uint8_t> rows = {
      0xF0, 0xF0, 0x00, 0x01,  // cell (0, 0): upper half; cell (1, 0): one sub-pixel
      0xFF, 0xF6, 0xF9, 0xFF,  // cell (0, 1): all 16; cell (1, 1): 2 + 2 of 4 + 4 + 4 = 12
  };
  const GlyphBitmap cell = GlyphCoverage::count(rows.data(), 1, 2, 2);
  ASSERT_EQ(cell.width, 2);
  ASSERT_EQ(cell.rows, 2);
  EXPECT_EQ(cell.levels, (std::vector<std::uint8_t>{8, 1, 16, 12}));
}

TEST(GlyphCoverageTest, KeepsOnlyTheCoveredPartOfTheCell) {
  // A 3 x 3 cell over rows of 2 bytes; only pixels (1, 1) and (2, 1) are covered.
  std::vector<std::uint8_t> rows(2 * 12, 0);
  rows[2 * 5] = 0x08;      // sub-pixel (4, 5): cell pixel (1, 1)
  rows[2 * 6 + 1] = 0xF0;  // sub-pixels (8-11, 6): cell pixel (2, 1)
  const GlyphBitmap ink = GlyphCoverage::count(rows.data(), 2, 3, 3);
  EXPECT_EQ(ink.left, 1);
  EXPECT_EQ(ink.top, 1);
  EXPECT_EQ(ink.width, 2);
  EXPECT_EQ(ink.rows, 1);
  EXPECT_EQ(ink.levels, (std::vector<std::uint8_t>{1, 4}));

  const std::vector<std::uint8_t> blank(2 * 12, 0);
  EXPECT_TRUE(GlyphCoverage::count(blank.data(), 2, 3, 3).levels.empty());
}

TEST(GlyphCoverageTest, ReadsOnlyTheColumnsOfTheCell) {
  // A half-width cell of 3 x 2 pixels over rows of 16 bytes each.
  std::vector<std::uint8_t> rows(16 * 8, 0xFF);
  const GlyphBitmap cell = GlyphCoverage::count(rows.data(), 16, 3, 2);
  EXPECT_EQ(cell.levels, std::vector<std::uint8_t>(6, 16));
  EXPECT_TRUE(GlyphCoverage::count(rows.data(), 16, 0, 2).levels.empty());
}

struct WeightCase {
  std::int32_t scale;
  std::size_t count;
  std::uint16_t weight;
};

TEST(GlyphCoverageTest, OversampledWeightsFollowTheCoverage) {
  const WeightCase cases[] = {
      {GlyphWeightTables::oversampleScale, 8, 128},        {GlyphWeightTables::oversampleScale, 16, 256},
      {GlyphWeightTables::oversampleScale, 1, 16},         {GlyphWeightTables::oversampleScaleMincho, 8, 176},
      {GlyphWeightTables::oversampleScaleMincho, 16, 256}, {GlyphWeightTables::oversampleScaleMincho, 1, 106},
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(GlyphWeightTables::oversampled(c.scale)[c.count], c.weight) << c.count;
  }
  EXPECT_EQ(GlyphWeightTables::grey65()[64], 256);
}

}  // namespace
}  // namespace vex
