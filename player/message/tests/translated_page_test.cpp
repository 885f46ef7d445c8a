/*
 * Checks how a page of translated text wraps, overflows, types and goes on, without a window or a
 * screen. Each test sets a layout, appends text and reads back lines, clusters or the end
 * position. Wrapping hangs on glyph widths, so several expectations are taken from the layout
 * itself or given as bounds.
 */
#include "player/message/translated_page.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

// The page holds `lines` lines, which lie 22 + 2 = 24 pixels apart.
TranslatedPage pageOf(std::size_t lines, std::string_view language = "en") {
  LayoutRequest request;
  request.language = std::string(language);
  request.lineWidth = 200;
  request.cellHeight = 22;
  request.lineSpacing = 2;
  TranslatedPage page;
  page.setLayout(request, lines);
  return page;
}

TEST(TranslatedPageTest, TextGoesOnOnAFreshPageFromTheFirstLineThatDoesNotFit) {
  TranslatedPage page = pageOf(2);
  page.append("one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
  ASSERT_GT(page.layout().lines.size(), 2u);
  ASSERT_TRUE(page.overflows());
  const std::size_t hidden = *page.hiddenFrom();
  // With room for two lines, indexes 0 and 1 fit and index 2 is the first hidden line.
  EXPECT_EQ(hidden, page.layout().lines[2].begin);
  // Copied before the page goes on, because that drops the text already shown.
  const std::string rest = page.text().substr(hidden);
  page.setTyped(page.fittingClusters());
  page.continueOnFreshPage();
  EXPECT_EQ(page.text(), rest);
  EXPECT_EQ(page.typed(), 0u);
}

TEST(TranslatedPageTest, AppendingSaysWhetherTheTypedLinesStayAsTheyWere) {
  TranslatedPage page = pageOf(10);
  EXPECT_TRUE(page.append("The wind "));
  page.setTyped(page.clusterCount());
  EXPECT_TRUE(page.append("was strong."));
  page.setTyped(page.clusterCount());
  // A message that goes on inside a word moves that word to the next line.
  TranslatedPage word = pageOf(10);
  word.append("aaaa bbbb cccc dddd eeee ffff gg");
  word.setTyped(word.clusterCount());
  const std::size_t lines = word.layout().lines.size();
  const bool kept = word.append("ggggggggggggggggg");
  // The expected answer is worked out from the layout: the typed text counts as unmoved only if no
  // line was added and everything still sits on the first line.
  EXPECT_EQ(kept, word.layout().lines.size() == lines && word.layout().lines.back().begin == 0);
}

TEST(TranslatedPageTest, TheTextEndsAtTheEndOfItsLastLineOrAtTheStartOfAnEmptyOne) {
  TranslatedPage page = pageOf(10);
  EXPECT_EQ(page.endX(), 0);
  page.append("Hello");
  EXPECT_GT(page.endX(), 0);
  EXPECT_EQ(page.endY(), 0);
  page.append("\n");
  EXPECT_EQ(page.endX(), 0) << "a line feed: the next line's start";
  EXPECT_EQ(page.endY(), 24);
}

TEST(TranslatedPageTest, TypingMovesTheCellHeightOfPenATick) {
  TranslatedPage page = pageOf(10);
  page.append("iiiiiiiiii WWWWW");
  const std::size_t afterOne = page.typedAfterSteps(0, 1);
  EXPECT_GE(afterOne, 1u);
  EXPECT_LE(page.typedAfterSteps(0, 1), page.typedAfterSteps(0, 2));
  // More ticks than the text needs stop at its last cluster, and starting from the end stays
  // there.
  EXPECT_EQ(page.typedAfterSteps(0, 1000), page.clusterCount());
  EXPECT_EQ(page.typedAfterSteps(page.clusterCount(), 1), page.clusterCount());
}

}  // namespace
}  // namespace vex
