// Renders a page of the message window with each drawer and checks that it
// stays inside the window's limits. With VEX_TEXT_SAMPLE_DIR set, each page
// is also written there as a PNG for a person to look at.
#include "player/graphics/text/text_renderer.h"

#include "common/sjis.h"
#include "player/testing/screen_png.h"
#include "player/testing/text_test_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vex {
namespace {

using text_test::boxWhere;
using text_test::colourAt;
using text_test::makeFilled;

// Differs from both pure white and pure black, so the text, its decoration and the untouched
// surface can be told apart by colour.
constexpr Colour background = 0x302018;

const char* const pageText =
    "　春の夜の夢のように、その物語は静かに始まった。「ここはどこ？」と少女は尋ねた。"
    "窓の外では、桜の花びらが風に舞っている。遠くで鐘の音が響き、街の灯りがひとつ、"
    "またひとつと消えていく。\n"
    "　彼は答えなかった。ただ黙って、机の上の古い手紙を差し出した。そこには見覚えの"
    "ある文字で、こう書かれていた――『いつか必ず、この場所へ帰ってくる。』\n"
    "　全角のＡＢＣと半角の ABC 123、ｶﾀｶﾅ（半角）も混ぜて表示する。";

struct PageCase {
  const char* name;
  std::int32_t antiAlias;
  // Has an effect only when antiAlias is 1: 0 then selects oversampling, and other values the
  // glyph bitmaps.
  std::int32_t antiAliasMethod;
  bool mincho;
  TextDecoration decoration;
};

class TextSamplePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(TextSamplePageTest, PageStaysInsideTheMessageWindow) {
  const PageCase& page = GetParam();
  Surface surface;
  makeFilled(surface, 640, 480, background);

  TextRenderer renderer;
  renderer.setFaceName(page.mincho ? TextStyle::minchoFace() : TextStyle::gothicFace());
  renderer.height = 22;
  renderer.charSpacing = 1;
  renderer.kinsoku = 1;
  renderer.antiAlias = page.antiAlias;
  renderer.antiAliasMethod = page.antiAliasMethod;
  renderer.decoration = page.decoration;
  renderer.decorationColour = 0;
  renderer.setLeft(25);
  renderer.setLimits(625, 455);
  // The temporary Cp932Text lives until the end of this statement, so the view stays valid for the
  // whole draw.
  const TextPosition end = renderer.drawText(surface, Cp932Text{pageText}.view(), 25, 25);
  // The text holds two line feeds, which at 24 pixels a line move the cursor down by 48. Passing
  // 96 therefore takes wrapping at the right limit as well.
  EXPECT_GT(end.y, 25 + 24 * 4);

  const auto ink = boxWhere(surface, [](Colour c) { return c != background; });
  ASSERT_FALSE(ink.empty());
  // Two pixels of slack on the left, top and bottom leave room for ink that reaches outside the
  // character cells. The right edge gets none and must keep to the limit itself.
  EXPECT_GE(ink.left, 25 - 2);
  EXPECT_LE(ink.right, 625);
  EXPECT_GE(ink.top, 25 - 2);
  EXPECT_LT(ink.bottom, end.y + 22 + 2);
  // Blended edge pixels do not match pure white, so this needs at least one pixel fully in the
  // text colour, which the test leaves at the style's default.
  const auto white = boxWhere(surface, [](Colour c) { return c == 0xFFFFFF; });
  EXPECT_FALSE(white.empty());
  if (page.decoration != TextDecoration::None) {
    const auto dark = boxWhere(surface, [](Colour c) { return c == 0; });
    EXPECT_FALSE(dark.empty());
  }

  // getenv gives null when the variable is unset, and the test then ends without writing anything.
  if (const char* folder = std::getenv("VEX_TEXT_SAMPLE_DIR")) {
    std::string error;
    const std::filesystem::path path =
        std::filesystem::path(folder) / ("text_sample_" + std::string(page.name) + ".png");
    EXPECT_TRUE(testing::savePng(surface, path, &error)) << error;
  }
}

// The last argument turns the case's name into the test's suffix, so names must be unique and made
// of letters, digits and underscores. The same name goes into the PNG's file name, which keeps the
// pages from overwriting one another.
INSTANTIATE_TEST_SUITE_P(Drawers, TextSamplePageTest,
                         ::testing::Values(PageCase{"glyph_bitmap", 1, 1, true, TextDecoration::Shadow},
                                           PageCase{"oversampling", 1, 0, true, TextDecoration::Shadow},
                                           PageCase{"plain", 0, 1, true, TextDecoration::Shadow},
                                           PageCase{"gothic_outline", 1, 1, false, TextDecoration::Outline},
                                           PageCase{"oversampling_outline", 1, 0, false, TextDecoration::Outline}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex
