/*
 * Checks where the wait mark goes, how its frames blend and in which order they are shown. The
 * placement test needs no screen. The frame tests build a mark over plain grey and read the
 * brightest red, which is the blend where the glyph covers a pixel fully.
 */
#include "player/message/wait_mark.h"

#include "player/graphics/surface.h"
#include "player/graphics/glyphs/text_style.h"
#include "player/testing/screen_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace vex {
namespace {

using testing::colourAt;

TextStyle markStyle() {
  TextStyle style;
  style.setFaceName(TextStyle::minchoFace());
  style.height = 22;
  style.charSpacing = 1;
  style.lineSpacing = 2;
  return style;
}

TEST(WaitMark, GoesAtTheCursorOrAtTheNextLineCutAtTheLimits) {
  struct Case {
    std::int32_t cursorX, cursorY;
    Rect expected;
  };
  // The limits are 625 and 455. At 602 the sum is 626, so the mark moves to the line start, 24
  // rows down. At row 445 only 10 rows are left, at 455 none, and a wrap from 433 lands on 457, so
  // the last two give no cell.
  const std::vector<Case> cases{
      {48, 25, {48, 25, 22, 22}},  {601, 25, {601, 25, 22, 22}},  // 601 + 2 + 22 reaches the limit exactly
      {602, 25, {25, 49, 22, 22}}, {48, 445, {48, 445, 22, 10}}, {48, 455, {}}, {602, 433, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WaitMark::cellFor(markStyle(), c.cursorX, c.cursorY, 25, 625, 455), c.expected)
        << "cursor " << c.cursorX << ", " << c.cursorY;
  }
}

class WaitMarkFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(screen.create(100, 60, 24));
    testing::fill(screen, 0x808080);
    mark.build(screen, cell, markStyle());
    ASSERT_TRUE(mark.exists());
  }

  std::uint32_t brightestRed(const PixelBuffer& frame) {
    std::uint32_t best = 0;
    for (std::int32_t y = 0; y < frame.height(); ++y) {
      for (std::int32_t x = 0; x < frame.width(); ++x) best = std::max(best, colourAt(frame, x, y) & 0xFF);
    }
    return best;
  }

  Surface screen;
  const Rect cell{30, 20, 22, 22};
  WaitMark mark;
};

TEST_F(WaitMarkFrames, FadeTheMarkOutFrameByFrameOverThePicture) {
  // The mark's weight falls by 36 of 256 a frame: frame 0 is full white, and frame 2 has 184,
  // giving (128 * 72 + 255 * 184) >> 8 = 219. The bare frame is checked apart, since it holds the
  // picture unblended.
  for (int k = 0; k < WaitMark::kBareFrame; ++k) {
    const std::uint32_t a = 256 - 36 * k;
    EXPECT_EQ(brightestRed(mark.frame(k)), (0x80 * (256 - a) + 0xFF * a) >> 8) << "frame " << k;
  }
  EXPECT_EQ(brightestRed(mark.frame(WaitMark::kBareFrame)), 0x80u);
}

TEST_F(WaitMarkFrames, BlinkBackAndForthAndLeaveTheBarePictureBehind) {
  std::vector<int> shown;
  for (int i = 0; i < 16; ++i) {
    // Read before the call, because showNextFrame draws the current frame and then steps on. The
    // last value noted, 2, is therefore the frame left on the screen.
    shown.push_back(mark.currentFrame());
    mark.showNextFrame(screen);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2}));
  EXPECT_EQ(brightestRed(screen), (0x80u * (256 - 184) + 0xFFu * 184) >> 8) << "frame 2 is on the screen";

  mark.showBare(screen);
  EXPECT_EQ(brightestRed(screen), 0x80u);
}

TEST(WaitMark, AnEmptyCellMakesNoMark) {
  Surface screen;
  ASSERT_TRUE(screen.create(40, 40, 24));
  WaitMark mark;
  mark.build(screen, {}, markStyle());
  EXPECT_FALSE(mark.exists());
  // Without a mark both calls must leave the screen alone, so the pixel keeps its initial 0.
  mark.showNextFrame(screen);
  mark.showBare(screen);
  EXPECT_EQ(colourAt(screen, 0, 0), 0u);
}

}  // namespace
}  // namespace vex
