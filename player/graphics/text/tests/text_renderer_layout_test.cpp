#include "player/graphics/text/text_renderer.h"

#include "common/sjis.h"
#include "player/testing/text_test_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace vex {
namespace {

using text_test::inkBox;
using text_test::makeFilled;

std::string sjis(const char* utf8) { return Cp932Text{utf8}.str(); }

// Builds the code as the renderer does: one byte stands for itself, two become lead * 256 + trail,
// so "あ", bytes 0x82 0xA0, gives 0x82A0. The casts to an unsigned byte come first because a signed
// char would spread its sign bit over the result.
std::uint16_t codeOf(const char* utf8) {
  const std::string bytes = sjis(utf8);
  if (bytes.size() == 1) return std::uint8_t(bytes[0]);
  return std::uint16_t(std::uint8_t(bytes[0]) << 8 | std::uint8_t(bytes[1]));
}

// The message window's main renderer: Mincho 22, spacing 1, lines of 24.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeFilled(surface, 640, 480, 0);
    renderer.setFaceName(TextStyle::minchoFace());
    renderer.height = 22;
    renderer.charSpacing = 1;
    renderer.lineSpacing = 2;
    renderer.antiAlias = 1;
  }

  Surface surface;
  TextRenderer renderer;
};

struct AdvanceCase {
  const char* text;
  std::int32_t advance;
};

TEST_F(TextLayoutTest, FullWidthAdvancesByHeightAndHalfWidthByHalfPlusSpacing) {
  const AdvanceCase cases[] = {{"あ", 23}, {"A", 12}, {"ｱ", 12}, {"あA漢", 58}, {"", 0}};
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(renderer.measureText(sjis(c.text)), c.advance);
    EXPECT_EQ(renderer.drawText(surface, sjis(c.text), 100, 30), (TextPosition{100 + c.advance, 30}));
    EXPECT_EQ(renderer.cursorX, 100 + c.advance);
  }
}

TEST_F(TextLayoutTest, LineFeedReturnsToLineStartOneLineDown) {
  // setLeft has to come before the draw: drawText places the cursor but leaves lineStartX alone,
  // and the line feed returns to lineStartX. The second character then runs from x = 10 to 33.
  renderer.setLeft(10);
  EXPECT_EQ(renderer.drawText(surface, sjis("あ\nい"), 10, 20), (TextPosition{33, 44}));

  Surface second;
  // A fresh surface holds the second line's ink alone, so its box can be compared with one cell at
  // (10, 44).
  makeFilled(second, 640, 480, 0);
  renderer.setLeft(10);
  renderer.drawText(second, sjis("\nい"), 10, 20);
  const text_test::PixelBox box = inkBox(second, 0);
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.left, 10);
  EXPECT_LE(box.right, 10 + 22);
  EXPECT_GE(box.top, 44);
  EXPECT_LE(box.bottom, 44 + 22);
}

TEST_F(TextLayoutTest, ContinueTextAppendsAtTheCursor) {
  renderer.setLeft(25);
  renderer.drawText(surface, sjis("あ"), 25, 25);
  EXPECT_EQ(renderer.continueText(surface, sjis("いA")), (TextPosition{25 + 23 + 23 + 12, 25}));
  renderer.newLine();
  EXPECT_EQ(renderer.continueText(surface, sjis("う")), (TextPosition{48, 49}));
}

struct BreakCase {
  const char* character;
  std::int32_t x;
  bool kinsoku;
  bool breaks;
};

// Right limit 100: at x = 77 a full-width character takes the line's last
// place (77 + 23 = 100); at 78 nothing full-width fits. An opening bracket
// at 50 would leave only the kept last place after it, so it moves on too.
TEST_F(TextLayoutTest, MustBreakBeforeKeepsTheLastPlaceForClosingPunctuation) {
  const BreakCase cases[] = {
      {"あ", 50, true, false}, {"「", 27, true, false}, {"「", 50, true, true},   {"あ", 77, true, true},
      {"「", 77, true, true},  {"（", 77, true, true},  {"(", 77, true, true},    {"。", 77, true, false},
      {"」", 77, true, false}, {"、", 77, true, false}, {")", 77, true, false},   {"｡", 77, true, false},
      {"A", 77, true, true},   {"。", 78, true, true},  {"あ", 77, false, false}, {"「", 77, false, false},
      {"あ", 78, false, true}, {"A", 88, false, false}, {"A", 89, false, true},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(std::string(c.character) + " at " + std::to_string(c.x) + (c.kinsoku ? " kinsoku" : ""));
    renderer.kinsoku = c.kinsoku ? 1 : 0;
    EXPECT_EQ(renderer.mustBreakBefore(codeOf(c.character), c.x, 100), c.breaks);
  }
}

struct WrapCase {
  const char* text;
  TextPosition end;
};

// A line of 69 pixels holds two characters and keeps a third place free.
TEST_F(TextLayoutTest, KinsokuKeepsClosingPunctuationOnAFullLine) {
  renderer.kinsoku = 1;
  // 69 is three full-width steps, and 0 leaves the bottom at the surface's edge. In the last case
  // the bracket at 23 would need 46 + 2 * 23 = 92, so it moves down and the character after it
  // ends at 46.
  renderer.setLimits(69, 0);
  const WrapCase cases[] = {
      {"ああ。", {69, 0}},  {"ああ」", {69, 0}},    {"あああ", {23, 24}},
      {"ああ「", {23, 24}}, {"ああ。い", {23, 24}}, {"あ「い", {46, 24}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.text);
    renderer.setLeft(0);
    EXPECT_EQ(renderer.drawText(surface, sjis(c.text), 0, 0), c.end);
  }
}

TEST_F(TextLayoutTest, StopsAtTheFirstLineBelowTheBottomLimit) {
  // Lines start at 0, 24, 48 and 72. The one at 48 has not passed the limit of 50, so it is drawn
  // and cut there; the one at 72 stops the draw before its character is painted.
  renderer.setLimits(0, 50);
  renderer.setLeft(0);
  EXPECT_EQ(renderer.drawText(surface, sjis("あ\nい\nう\nえ\nお"), 0, 0), (TextPosition{0, 72}));
  const text_test::PixelBox box = inkBox(surface, 0);
  ASSERT_FALSE(box.empty());
  EXPECT_GT(box.bottom, 48);
  EXPECT_LE(box.bottom, 50);
}

TEST_F(TextLayoutTest, TextStartingAboveTheSurfaceIsNotDrawn) {
  renderer.setLeft(0);
  EXPECT_EQ(renderer.drawText(surface, sjis("あい"), 0, -5), (TextPosition{0, -5}));
  EXPECT_TRUE(inkBox(surface, 0).empty());
}

TEST_F(TextLayoutTest, LimitsBeyondTheSurfaceAreCutToIt) {
  Surface small;
  makeFilled(small, 50, 30, 0);
  // Cut to a width of 50, two characters end at 46 and a third would end at 69, so it wraps.
  renderer.setLimits(600, 400);
  renderer.setLeft(0);
  EXPECT_EQ(renderer.drawText(small, sjis("あいう"), 0, 0), (TextPosition{23, 24}));
}

struct BlockCase {
  const char* text;
  std::int32_t maxWidth;
  bool kinsoku;
  TextSize size;
};

TEST_F(TextLayoutTest, MeasureBlockGivesWidestLineAndTotalHeight) {
  // A line counts towards the width while it stays below maxWidth, so two characters in 46 measure
  // 23. With kinsoku the kept last place is added where it fits: 46 + 23 = 69. A closing line feed
  // opens one more line, hence 3 * 24 = 72.
  const BlockCase cases[] = {
      {"", 480, false, {0, 24}},
      {"", 480, true, {23, 24}},
      {"ああ", 480, false, {46, 24}},
      {"ああ", 480, true, {69, 24}},
      {"あ\nああ\n", 480, false, {46, 72}},
      {"あああ", 50, false, {46, 48}},
      {"ああ", 46, false, {23, 24}},
      {"ああ。", 69, true, {69, 24}},
      {"あああ", 69, true, {69, 48}},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.maxWidth));
    renderer.kinsoku = c.kinsoku ? 1 : 0;
    EXPECT_EQ(renderer.measureBlock(sjis(c.text), c.maxWidth), c.size);
  }
}

TEST_F(TextLayoutTest, TextEndsAtItsFirstNulByte) {
  // The NUL is joined on as a std::string of its own, because a const char* would end at it.
  const std::string text = sjis("あ") + std::string(1, '\0') + sjis("いう");
  EXPECT_EQ(renderer.measureText(text), 23);
  EXPECT_EQ(renderer.drawText(surface, text, 0, 0), (TextPosition{23, 0}));
}

}  // namespace
}  // namespace vex
