/*
 * Tests the wait for a click after a text: a blinking mark stands at the cursor until a left click
 * or Control ends the wait. Text is drawn or recorded in the message window first, because the
 * mark takes its place from the cursor when the scene is entered. The fixture's headless clock and
 * message queue then drive the scene. Results are read from the pixels of the mark's cell, the
 * current scene and the window timer.
 */
#include "player/message/click_wait_scene.h"

#include "player/message/tests/message_scene_fixture.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using testing::colourAt;
using testing::cp932;

class ClickWaitSceneTest : public testing::MessageSceneFixture {
 protected:
  ClickWaitScene& scene() { return game_->clickWaitScene(); }
  void enter() { scene().enter(); }
  void draw(std::string_view utf8) { window().drawText(cp932(utf8)); }

  // The brightest red value in the mark's cell on the screen.
  std::uint32_t brightestInCell() {
    // An empty cell leaves both loops unrun and gives 0, which is darker than the panel's 0x40.
    const Rect& cell = scene().waitMark().cell();
    std::uint32_t best = 0;
    for (std::int32_t y = cell.y; y < cell.bottom(); ++y) {
      for (std::int32_t x = cell.x; x < cell.right(); ++x) {
        best = std::max(best, colourAt(game_->displayScreen(), x, y) & 0xFF);
      }
    }
    return best;
  }
};

TEST_F(ClickWaitSceneTest, BlinksTheMarkAtTheCursorEveryHundredMilliseconds) {
  draw("お待ちください");
  enter();
  EXPECT_EQ(current(), &scene());
  EXPECT_EQ(scene().waitMark().cell(), (Rect{25 + 7 * 23, 25, 22, 22}));
  const std::uint32_t panel = brightestInCell();
  EXPECT_EQ(panel, 0x40u) << "the mark appears with the first frame";

  advance(99);
  EXPECT_EQ(brightestInCell(), panel);
  advance(1);
  const std::uint32_t first = brightestInCell();
  EXPECT_GT(first, panel);
  EXPECT_EQ(headless_.window().presented().back().area, scene().waitMark().cell());
  advance(100);
  EXPECT_LT(brightestInCell(), first) << "frame 2 is fainter than frame 1";

  for (int step = 0; step < 5; ++step) advance(100);  // frames 3 to 7
  EXPECT_EQ(brightestInCell(), panel);
  // The frames run from 1 to 7 and then back from 6 to 0, so the strongest one comes 14 steps
  // after the start.
  for (int step = 0; step < 7; ++step) advance(100);  // frames 6 to 0
  EXPECT_GT(brightestInCell(), first) << "frame 0 is the strongest";
  testing::saveScreenPng(game_->displayScreen(), "click_wait_mark_frame0");
}

TEST_F(ClickWaitSceneTest, AClickOrControlEndsTheWaitAndPutsThePictureBack) {
  struct Case {
    const char* name;
    void (*input)(HeadlessPlatform&);
    int messages;  // what the input posts
  };
  const Case cases[] = {
      {"left click", [](HeadlessPlatform& h) { h.leftClick(); }, 2},
      {"Control", [](HeadlessPlatform& h) { h.pressKey(vk::Control); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw("あ");
    enter();
    // One step lights the mark first; on an unlit cell the 0x40 expected below would prove
    // nothing.
    advance(100);
    c.input(headless_);
    headless_.post({MessageType::KeyDown, 'A'});
    const Message queuedAfter{MessageType::KeyDown, 'A'};
    // Takes just the input's own messages, since deliver() would also hand over the 'A' that has
    // to stay queued.
    for (int i = 0; i < c.messages; ++i) game_->dispatch(*headless_.messages().take());
    EXPECT_EQ(current(), runner());
    EXPECT_FALSE(game_->isWindowTimerRunning());
    EXPECT_EQ(brightestInCell(), 0x40u);
    EXPECT_EQ(headless_.messages().peek(), queuedAfter) << "input after the wait stays queued";
    headless_.messages().removeRange(kFirstKeyboardMessage, kLastKeyboardMessage);
    window().newPage();
  }
}

TEST_F(ClickWaitSceneTest, OtherKeysDoNotEndTheWait) {
  draw("あ");
  enter();
  for (std::uint32_t key : {std::uint32_t('A'), vk::Shift}) {
    headless_.pressKey(key);
    headless_.releaseKey(key);
  }
  deliver();
  EXPECT_EQ(current(), &scene());
}

TEST_F(ClickWaitSceneTest, AtTheEndOfAFullLineTheMarkGoesToTheNextLine) {
  // Twenty-six places end at x = 623, where a 22-pixel mark would pass the right limit of 625, so
  // it moves down to y = 25 + 24 = 49.
  draw("一二三四五六七八九十一二三四五六七八九十一二三四五。");  // the stop takes the last place
  ASSERT_EQ(cursor(), (Point{25 + 26 * 23, 25}));
  enter();
  EXPECT_EQ(scene().waitMark().cell(), (Rect{25, 49, 22, 22}));
}

TEST_F(ClickWaitSceneTest, BelowTheLastLineThereIsNoMarkAndNoTimer) {
  draw("あ");
  // Eighteen line breaks put the cursor at y = 25 + 18 × 24 = 457, past the bottom limit of 455.
  // The wait itself still holds, and a click ends it as usual.
  for (int line = 0; line < 18; ++line) window().newLine();
  enter();
  EXPECT_FALSE(scene().waitMark().exists());
  EXPECT_FALSE(game_->isWindowTimerRunning());
  headless_.leftClick();
  deliver();
  EXPECT_EQ(current(), runner());
}

TEST_F(ClickWaitSceneTest, AHiddenPanelComesBackWithItsPage) {
  window().appendPageText(cp932("前の文"));
  enter();
  EXPECT_TRUE(window().isShown());
  EXPECT_EQ(scene().waitMark().cell(), (Rect{25 + 3 * 23, 25, 22, 22}));
}

}  // namespace
}  // namespace vex
