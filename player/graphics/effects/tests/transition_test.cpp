/*
 * Runs the transitions on small buffers of one flat value each, so that every expected pixel can
 * be worked out by hand. The fixture supplies a display, a picture and a host that records what
 * the effects ask of it. A test starts an effect, sets or advances its progress, draws, and reads
 * pixels back from the display. The expected numbers repeat the integer arithmetic of the effects,
 * including the rounding down of the shift by 8.
 */
#include "player/graphics/effects/crossfade_transition.h"
#include "player/graphics/effects/fade_in_transition.h"
#include "player/graphics/effects/fade_out_transition.h"
#include "player/graphics/effects/transition_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace vex {
namespace {

struct Rect {
  int x, y, w, h;
  bool operator==(const Rect&) const = default;
};

class RecordingHost : public TransitionHost {
 public:
  void present(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override {
    presents.push_back({x, y, width, height});
  }
  void stopWindowTimer() override { ++timerStops; }
  std::vector<Rect> presents;
  int timerStops = 0;
};

// Both are multiples of 4, so the reveal pattern's 4 x 4 cells fill the buffer exactly.
constexpr int kWidth = 16;
constexpr int kHeight = 12;

class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.create(kWidth, kHeight, 24));
    ASSERT_TRUE(picture.create(kWidth, kHeight, 24));
    // Different values, so a pixel tells whether it came from the old display or the picture.
    fill(display, 200);
    fill(picture, 40);
  }
  static void fill(PixelBuffer& buffer, std::uint8_t value) { std::fill_n(buffer.pixels(), buffer.byteSize(), value); }
  static std::array<std::uint8_t, 3> at(const PixelBuffer& buffer, int x, int y) {
    const std::uint8_t* p = buffer.pixelAddress(x, y);
    return {p[0], p[1], p[2]};
  }
  static std::array<std::uint8_t, 3> grey(std::uint8_t v) { return {v, v, v}; }
  // With 16 steps each step is worth 16 of the 256 progress, so the last frame is drawn at 240.
  void start(Transition& effect, Colour colour = 0) {
    effect.start(host, display, picture, {.steps = 16, .width = kWidth, .height = kHeight, .colour = colour});
  }
  // Draws the effect at one progress and returns the display's top-left pixel.
  std::array<std::uint8_t, 3> drawnAt(Transition& effect, std::uint32_t progress) {
    effect.setProgress(progress);
    EXPECT_TRUE(effect.step()) << progress;
    return at(display, 0, 0);
  }

  RecordingHost host;
  Surface display;
  PixelBuffer picture;
};

TEST_F(TransitionTest, CrossfadeDrawsSixteenFixedStepsFromTheOldPicture) {
  CrossfadeTransition effect;
  start(effect);
  std::vector<std::uint8_t> frames;
  // Draws at 0, 16 and so on up to 240; at 256 the effect is over and step returns false.
  while (effect.step()) {
    frames.push_back(at(display, kWidth - 1, kHeight - 1)[0]);
    effect.advanceStep();
  }
  ASSERT_EQ(frames.size(), 16u);
  EXPECT_EQ(frames.front(), 200);  // alpha 0
  // The blend weight is the progress plus one: (200 * 15 + 40 * 241) >> 8 = 49.
  EXPECT_EQ(frames.back(), (200 * (256 - 241) + 40 * 241) >> 8);
  EXPECT_EQ(effect.progress(), 256u);
  effect.finish();
  EXPECT_EQ(at(display, 3, 3), grey(40));
  // Steps only draw; the single present comes from finish.
  EXPECT_EQ(host.presents, (std::vector<Rect>{{0, 0, kWidth, kHeight}}));
  EXPECT_EQ(host.timerStops, 1);
}

TEST_F(TransitionTest, CrossfadeBlendsFromTheSnapshotNotTheLastFrame) {
  CrossfadeTransition effect;
  start(effect);
  drawnAt(effect, 128);
  // Gives 119 both times. Blending from the last frame would give (119 * 127 + 40 * 129) >> 8 = 79
  // on the second draw.
  EXPECT_EQ(drawnAt(effect, 128), grey((200 * 127 + 40 * 129) >> 8));
}

TEST_F(TransitionTest, FadeValuesFollowTheirTables) {
  struct Case {
    const char* what;
    int kind;
    Colour colour;
    std::uint8_t displayValue, pictureValue;
    std::uint32_t progress;
    std::array<std::uint8_t, 3> expected;
  };
  // Pixels are blue, green, red while a Colour holds red in its low byte, so 0x0000FF changes the
  // third value and 0xFF0000 the first. The fade in from white starts at 254 because 255 * 255 >>
  // 8 rounds down. The last fade to black keeps 16 of 256 parts: 16 * 200 >> 8 = 12.
  const Case cases[] = {
      {"fade in from black, half way", 2, 0, 0, 200, 128, grey(100)},
      {"fade in from black, start", 2, 0, 99, 200, 0, grey(0)},
      {"fade in from white, start", 2, 0xFFFFFF, 0, 200, 0, grey(254)},
      {"fade in from red", 2, 0x0000FF, 0, 100, 64, {25, 25, (64 * 100 + 192 * 255) >> 8}},
      {"fade out to black, start", 3, 0, 0, 200, 0, grey(200)},
      {"fade out to black, last step", 3, 0, 0, 200, 240, grey(12)},
      {"fade out to white, last step", 3, 0xFFFFFF, 0, 0, 240, grey(240)},
      {"fade out to blue", 3, 0xFF0000, 0, 100, 128, {(128 * 100 + 128 * 255) >> 8, 50, 50}},
  };
  for (const Case& c : cases) {
    // Filled again for each case, since starting a fade out overwrites both buffers.
    fill(display, c.displayValue);
    fill(picture, c.pictureValue);
    const auto effect = makeTransition(c.kind);
    start(*effect, c.colour);
    EXPECT_EQ(drawnAt(*effect, c.progress), c.expected) << c.what;
    EXPECT_EQ(at(display, kWidth - 1, kHeight - 1), c.expected) << c.what;
  }
}

TEST_F(TransitionTest, FadeOutShowsThePictureFirstAndLeavesTheColour) {
  FadeOutTransition effect;
  start(effect, 0x202020);
  EXPECT_EQ(at(display, 5, 5), grey(40));
  EXPECT_EQ(at(picture, 5, 5), grey(0x20));
  EXPECT_EQ(host.presents.size(), 1u);
  effect.setProgress(256);
  // At 256 nothing more is drawn; finish brings the colour over, because start has already painted
  // the picture with it.
  EXPECT_FALSE(effect.step());
  effect.finish();
  EXPECT_EQ(at(display, 5, 5), grey(0x20));
}

TEST_F(TransitionTest, TimedProgressFollowsTheElapsedTime) {
  FadeInTransition effect;
  start(effect);
  // 250 * 256 / 500 = 128.
  effect.setElapsed(250, 500);
  EXPECT_EQ(effect.progress(), 128u);
  EXPECT_TRUE(effect.step());
  effect.setElapsed(500, 500);
  EXPECT_EQ(effect.progress(), 256u);
  effect.setElapsed(501, 500);
  EXPECT_EQ(effect.progress(), 256u);
  EXPECT_FALSE(effect.step());
  // A duration of zero counts as complete at once.
  effect.setElapsed(0, 0);
  EXPECT_FALSE(effect.step());
}

// Which pixels of a 4 x 4 cell show the picture after each fixed step.
std::set<std::pair<int, int>> revealedInCell(const PixelBuffer& display, int cellX, int cellY, std::uint8_t value) {
  std::set<std::pair<int, int>> revealed;
  for (int dy = 0; dy < 4; ++dy)
    for (int dx = 0; dx < 4; ++dx)
      if (display.pixelAddress(cellX + dx, cellY + dy)[0] == value) revealed.insert({dx, dy});
  return revealed;
}

// A phase lasts 32 of progress and a tick adds 16, so new positions appear on even ticks and odd
// ticks redraw the same ones.
TEST_F(TransitionTest, SimpleStepsRevealTwoPositionsPerPhase) {
  const std::vector<std::pair<int, int>> phases[] = {
      {{2, 0}, {0, 2}}, {{0, 0}, {2, 2}}, {{1, 3}, {3, 1}}, {{1, 1}, {3, 3}},
      {{1, 0}, {3, 2}}, {{3, 0}, {1, 2}}, {{0, 1}, {2, 3}},
  };
  struct Case {
    int kind;
    Colour colour;
    std::uint8_t revealedValue;
  };
  // The fade out reveals its colour, 0x0A = 10, rather than the picture.
  for (const Case& c : {Case{1, 0, 40}, Case{2, 0, 40}, Case{3, 0x0A0A0A, 10}}) {
    fill(display, 200);
    fill(picture, 40);
    const auto effect = makeTransition(c.kind);
    start(*effect, c.colour);
    std::set<std::pair<int, int>> expected;
    for (int tick = 0; tick < 14; ++tick) {
      if (tick % 2 == 0) expected.insert(phases[tick / 2].begin(), phases[tick / 2].end());
      ASSERT_TRUE(effect->stepSimple()) << c.kind << " tick " << tick;
      // The bottom right cell, to show that the pattern reaches the far edges.
      EXPECT_EQ(revealedInCell(display, 12, 8, c.revealedValue), expected) << c.kind << " tick " << tick;
      effect->advanceStep();
    }
    EXPECT_EQ(effect->progress(), 224u);
    // 224 / 32 = 7 is past the last phase, although the effect itself is not over until progress
    // exceeds 240.
    EXPECT_FALSE(effect->stepSimple());
    // Seven phases of two leave (2, 1) and (0, 3) uncovered; finish fills them.
    EXPECT_EQ(revealedInCell(display, 0, 0, c.revealedValue).size(), 14u);
    effect->finish();
    EXPECT_EQ(revealedInCell(display, 0, 0, c.revealedValue).size(), 16u);
  }
}

TEST_F(TransitionTest, EffectTouchesOnlyItsRectangleCutToTheBuffers) {
  CrossfadeTransition effect;
  effect.start(host, display, picture, {.steps = 16, .originX = 10, .originY = 6, .width = 40, .height = 40});
  // From x = 10 in a width of 16, and from y = 6 in a height of 12, 6 remain.
  EXPECT_EQ(effect.width(), 6);
  EXPECT_EQ(effect.height(), 6);
  effect.setProgress(128);
  EXPECT_TRUE(effect.step());
  EXPECT_TRUE(effect.stepSimple());
  effect.finish();
  // The first two points lie just outside the rectangle, to its left and above it; the third is
  // its last pixel.
  EXPECT_EQ(at(display, 9, 11), grey(200));
  EXPECT_EQ(at(display, 10, 5), grey(200));
  EXPECT_EQ(at(display, 15, 11), grey(40));
  EXPECT_EQ(host.presents.back(), (Rect{10, 6, 6, 6}));
}

TEST_F(TransitionTest, PlainKindAndEffectsWithoutSnapshotEndAtOnce) {
  // This kind draws no frames, so only finish brings the picture to the display.
  const auto plain = makeTransition(7);
  start(*plain);
  EXPECT_FALSE(plain->step());
  EXPECT_FALSE(plain->stepSimple());
  plain->finish();
  EXPECT_EQ(at(display, 0, 0), grey(40));

  // With nothing to snapshot, each effect is over from the start, and finish must still cope.
  Surface empty;
  for (int kind : {1, 2, 3}) {
    const auto effect = makeTransition(kind);
    effect->start(host, empty, picture, {.steps = 16, .width = kWidth, .height = kHeight});
    EXPECT_FALSE(effect->step()) << kind;
    EXPECT_FALSE(effect->stepSimple()) << kind;
    effect->finish();
  }
}

}  // namespace
}  // namespace vex
