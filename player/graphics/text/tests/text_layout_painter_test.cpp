/*
 * Paints laid-out paragraphs on a surface of one colour and measures which pixels changed. The
 * fixture's paint() clears the surface, lays the text out 300 pixels wide, paints it at (10, 10)
 * and returns the box of the ink, so boxes from successive calls can be compared. The last test
 * instead compares a whole page in four languages with a stored picture.
 */
#include "player/graphics/text/text_layout_painter.h"

#include "player/testing/golden_screen.h"
#include "player/testing/text_test_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vex {
namespace {

using text_test::boxWhere;
using text_test::inkBox;
using text_test::makeFilled;
using text_test::PixelBox;

// The three colours differ, so a pixel's value tells untouched ground, text and shadow apart.
constexpr Colour background = makeColour(0x10, 0x18, 0x20);
constexpr Colour textInk = makeColour(0xFF, 0xFF, 0xFF);
constexpr Colour shadowInk = makeColour(0xFF, 0, 0);

TextStyle styleWith(std::int32_t antiAlias, TextDecoration decoration) {
  TextStyle style;
  style.height = 22;
  style.textColour = textInk;
  style.decorationColour = shadowInk;
  style.antiAlias = antiAlias;
  style.decoration = decoration;
  return style;
}

// Layout and painting read the same `style` member, so glyphs are measured at the size they are
// drawn; a test changes the style before it calls paint().
class TextLayoutPainterTest : public ::testing::Test {
 protected:
  PixelBox paint(const char* text, const char* language, std::size_t clustersShown = SIZE_MAX) {
    makeFilled(surface, 320, 80, background);
    const TextLayout layout = layoutParagraph(text, LayoutRequest::forStyle(style, language, 300));
    paintLines(surface, layout, 10, 10, style, {0, 0, 320, 80}, clustersShown);
    return inkBox(surface, background);
  }

  TextStyle style = styleWith(1, TextDecoration::Shadow);
  Surface surface;
};

TEST_F(TextLayoutPainterTest, DrawsTheTextAndItsShadowInTheStylesColours) {
  for (const std::int32_t antiAlias : {0, 1}) {
    SCOPED_TRACE(antiAlias);
    style = styleWith(antiAlias, TextDecoration::Shadow);
    const PixelBox ink = paint("Hello, world", "en");
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 10);
    // The text starts at 10 and is 22 high, so its ink ends by 32, and the shadow may reach
    // shadowOffset further.
    EXPECT_LE(ink.bottom, 10 + 22 + GlyphPainter::shadowOffset);
    EXPECT_FALSE(boxWhere(surface, [](Colour c) { return c == textInk; }).empty());
    const PixelBox shadow = boxWhere(surface, [](Colour c) { return c == shadowInk; });
    // The shadow falls to the right and down, so it alone sets those two edges of the ink.
    EXPECT_EQ(shadow.right, ink.right);
    EXPECT_EQ(shadow.bottom, ink.bottom);
  }
}

TEST_F(TextLayoutPainterTest, DrawsOnlyTheClustersTypedSoFar) {
  // With no clusters shown, not even a shadow may appear.
  EXPECT_TRUE(paint("Hello", "en", 0).empty());
  const PixelBox all = paint("Hello", "en");
  const PixelBox two = paint("Hello", "en", 2);
  // The whole text is laid out however few clusters are shown, so those drawn already stand in
  // their final places.
  EXPECT_EQ(two.left, all.left);
  EXPECT_LT(two.right, all.right);
  // Right to left, the first clusters stand at the right.
  const PixelBox arabicAll = paint("كتب كتب", "ar");
  const PixelBox arabicTwo = paint("كتب كتب", "ar", 2);
  EXPECT_EQ(arabicTwo.right, arabicAll.right);
  EXPECT_GT(arabicTwo.left, arabicAll.left);
}

TEST_F(TextLayoutPainterTest, NothingIsDrawnOutsideTheClip) {
  makeFilled(surface, 320, 80, background);
  const TextLayout layout = layoutParagraph("Clipped text", LayoutRequest::forStyle(style, "en", 300));
  // The text starts at 10 and the clip ends at 40, leaving 30 pixels, too few for these words at
  // height 22.
  paintLines(surface, layout, 10, 10, style, {0, 0, 40, 80});
  EXPECT_LE(inkBox(surface, background).right, 40);
}

// A page of translations in the message window's style, to look at.
TEST(TranslatedPageTest, MatchesGolden) {
  struct Paragraph {
    const char* language;
    const char* text;
  };
  const Paragraph paragraphs[] = {
      {"en", "The fisherman hadn’t seen the town for years; nothing in its narrow streets was as he remembered it."},
      {"fr", "« Où êtes-vous allé ? » demanda-t-elle. Il haussa les épaules : déjà loin, à l’école du village."},
      {"zh_CN", "我们今天去公园散步，天气很好。然后我们回家吃饭，大家都很高兴。"},
      {"ar", "قال الصياد إنه لم ير المدينة منذ سنوات، ولم يبق فيها شيء كما يذكره."},
  };
  Surface page;
  makeFilled(page, 640, 300, background);
  TextStyle style = styleWith(1, TextDecoration::Shadow);
  style.height = 22;
  std::int32_t top = 10;
  for (const Paragraph& paragraph : paragraphs) {
    const TextLayout layout = layoutParagraph(paragraph.text, LayoutRequest::forStyle(style, paragraph.language, 600));
    paintLines(page, layout, 20, top, style);
    // Each paragraph starts 8 pixels below the last one's height, so an added or lost line shifts
    // what follows it in the picture.
    top += layout.height + 8;
  }
  EXPECT_TRUE(testing::matchesGolden(page, std::filesystem::path(VEX_TEST_GOLDEN_DIR) / "translated_page.png"));
}

}  // namespace
}  // namespace vex
