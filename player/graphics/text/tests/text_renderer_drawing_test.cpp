/*
 * Draws mainly solid squares with TextRenderer and checks the changed pixels against the cell, the
 * shadow, the outline, the limits and the surface edges. The tests run once for each entry in
 * `drawers`, which holds both the settings that choose a way of drawing and the results that
 * differ between them. Texts are written in UTF-8 and reach the renderer as CP932 bytes.
 */
#include "player/graphics/text/text_renderer.h"

#include "common/sjis.h"
#include "player/testing/text_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vex {
namespace {

using text_test::colourAt;
using text_test::inkBox;
using text_test::makeFilled;
using text_test::PixelBox;

constexpr Colour background = makeColour(0x10, 0x18, 0x20);
// The three channels have different values, so swapping two of them would fail the exact
// comparisons.
constexpr Colour textInk = 0x4080FF;
constexpr Colour decorationInk = makeColour(0xFF, 0, 0);

// antiAlias and antiAliasMethod are given to the renderer; outlineDistance, in pixels, and
// clipsAtLimits are what the tests expect in return.
struct Drawer {
  const char* name;
  std::int32_t antiAlias;
  std::int32_t antiAliasMethod;
  std::int32_t outlineDistance;
  bool clipsAtLimits;
};

const Drawer drawers[] = {
    {"plain", 0, 1, 2, false},
    {"glyph bitmap", 1, 1, 1, true},
    {"oversampling", 1, 0, 1, true},
};

class TextDrawingTest : public ::testing::TestWithParam<Drawer> {
 protected:
  void SetUp() override {
    makeFilled(surface, 120, 100, background);
    renderer.setFaceName(TextStyle::minchoFace());
    renderer.height = 22;
    renderer.charSpacing = 1;
    renderer.textColour = textInk;
    renderer.decorationColour = decorationInk;
    renderer.antiAlias = GetParam().antiAlias;
    renderer.antiAliasMethod = GetParam().antiAliasMethod;
    renderer.setLeft(20);
  }

  // Draws on a fresh surface and returns the box of what changed.
  PixelBox drawSquare(TextDecoration decoration) {
    // Running SetUp again wipes the last square, so one test can draw twice and compare the boxes.
    // The decoration is set afterwards because SetUp leaves it as it was.
    SetUp();
    renderer.decoration = decoration;
    renderer.drawText(surface, Cp932Text{"■"}.view(), 20, 20);
    return inkBox(surface, background);
  }

  Surface surface;
  TextRenderer renderer;
};

TEST_P(TextDrawingTest, FullCoverageGetsTheExactTextColourInsideTheCell) {
  const PixelBox box = drawSquare(TextDecoration::None);
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.left, 20);
  EXPECT_GE(box.top, 20);
  // The cell starts at 20 and is 22 wide, so it ends at 42, and (31, 31) is its middle, well
  // inside the square.
  EXPECT_LE(box.right, 42);
  EXPECT_LE(box.bottom, 42);
  EXPECT_EQ(colourAt(surface, 31, 31), textInk);
}

TEST_P(TextDrawingTest, ShadowFallsTwoPixelsDownRight) {
  const PixelBox text = drawSquare(TextDecoration::None);
  const PixelBox shadowed = drawSquare(TextDecoration::Shadow);
  EXPECT_EQ(shadowed.left, text.left);
  EXPECT_EQ(shadowed.top, text.top);
  EXPECT_EQ(shadowed.right, text.right + 2);
  EXPECT_EQ(shadowed.bottom, text.bottom + 2);
  const std::int32_t middle = (text.top + text.bottom) / 2;
  // `right` is the first column past the square, where only the shadow can show. The middle row is
  // used because the shadow starts 2 pixels lower than the square.
  EXPECT_EQ(colourAt(surface, text.right, middle), decorationInk);
  EXPECT_EQ(colourAt(surface, 31, 31), textInk);
}

TEST_P(TextDrawingTest, OutlineSurroundsTheText) {
  const PixelBox text = drawSquare(TextDecoration::None);
  const PixelBox outlined = drawSquare(TextDecoration::Outline);
  const std::int32_t d = GetParam().outlineDistance;
  EXPECT_EQ(outlined.left, text.left - d);
  EXPECT_EQ(outlined.top, text.top - d);
  EXPECT_EQ(outlined.right, text.right + d);
  EXPECT_EQ(outlined.bottom, text.bottom + d);
  const std::int32_t middle = (text.top + text.bottom) / 2;
  // Only a change from the background is asked for, since the edge of an anti-aliased outline need
  // not have the pure decoration colour.
  EXPECT_NE(colourAt(surface, text.left - d, middle), background);
  EXPECT_EQ(colourAt(surface, 31, 31), textInk);
}

TEST_P(TextDrawingTest, ACharacterTheFontLacksDrawsNothingButAdvances) {
  // The two bytes are one code from the range CP932 leaves for user-defined characters. It still
  // advances like a full-width one: 20 + 22 + 1 of spacing = 43.
  EXPECT_EQ(renderer.drawText(surface, std::string("\xF0\x40"), 20, 20), (TextPosition{43, 20}));
  EXPECT_TRUE(inkBox(surface, background).empty());
}

// A character wider than the line still goes on a new line and is cut at
// the right limit by the anti-aliased drawers; plain text is cut only by
// the surface.
TEST_P(TextDrawingTest, AntiAliasedTextIsCutAtTheRightLimit) {
  renderer.setLimits(31, 0);
  // From 20 to the limit at 31 there are 11 pixels for a character 22 wide. It moves down by 24 to
  // 44, and the pen still advances the full 23 to 43, as if nothing were cut.
  EXPECT_EQ(renderer.drawText(surface, Cp932Text{"■"}.view(), 20, 20), (TextPosition{43, 44}));
  const PixelBox box = inkBox(surface, background);
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.top, 44);
  if (GetParam().clipsAtLimits) {
    EXPECT_EQ(box.right, 31);
  } else {
    EXPECT_GT(box.right, 31);
  }
}

TEST_P(TextDrawingTest, GlyphsAtTheSurfaceEdgesStayInside) {
  renderer.decoration = TextDecoration::Outline;
  // The left edge of the surface cuts through the first character of both lines, as the line break
  // returns to -10.
  renderer.setLeft(-10);
  renderer.drawText(surface, Cp932Text{"■あ\nA■"}.view(), -10, 0);
  renderer.setLeft(100);
  // The surface is 120 by 100, so the first square has room for 20 of its 22 columns and only 10
  // rows.
  renderer.drawText(surface, Cp932Text{"■■"}.view(), 100, 90);
  // Parts of the glyphs do lie on the surface, so cutting them must not drop them whole.
  EXPECT_FALSE(inkBox(surface, background).empty());
}

INSTANTIATE_TEST_SUITE_P(Drawers, TextDrawingTest, ::testing::ValuesIn(drawers),
                         [](const ::testing::TestParamInfo<Drawer>& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "glyph bitmap" becomes "glyph_bitmap".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace vex
