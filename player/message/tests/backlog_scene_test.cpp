/*
 * Checks the backlog by writing pages through the script runner, opening it from a click wait with
 * the wheel, and reading the page index and the screen. The cases cover the ends of the history,
 * the ring of 80 pages once it has wrapped, the inputs that page or close, and the byte limit of a
 * page. Most of them start with writePages, which leaves the click wait as the current scene,
 * because the wheel opens the backlog from there.
 */
#include "player/message/backlog_scene.h"

#include "player/message/click_wait_scene.h"
#include "player/message/tests/message_scene_fixture.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vex {
namespace {

using testing::colourAt;
using testing::cp932;

class BacklogSceneTest : public testing::MessageSceneFixture {
 protected:
  BacklogScene& backlog() { return game_->backlogScene(); }
  ClickWaitScene& clickWait() { return game_->clickWaitScene(); }

  // Pages "0", "1", ... of one line each, as the script writes them, and
  // the current page "now" waiting for a click.
  void writePages(int breaks) {
    for (int page = 0; page < breaks; ++page) {
      game_->scriptRunner().appendMessageText(std::to_string(page));
      game_->scriptRunner().messageControl(PageText::kNewPageCode);
    }
    // The runner records the text and the window draws it, as two separate steps; the checks that
    // the current page comes back on the panel look for this character.
    game_->scriptRunner().appendMessageText(cp932("今"));
    window().drawText(cp932("今"));
    clickWait().enter();
  }
  void back() { strokeKey(vk::Left); }
  void forward() { strokeKey(vk::Right); }
  // Whether the backlog's orange text is in the panel.
  bool showsBacklogText() {
    // One pixel of exactly the renderer's colour is enough. Blended pixels at the edges of the
    // glyphs do not match, which does no harm as long as some stroke has a solid core.
    const Rect panel = window().panel();
    for (std::int32_t y = panel.y; y < panel.bottom(); ++y) {
      for (std::int32_t x = panel.x; x < panel.right(); ++x) {
        if (colourAt(game_->displayScreen(), x, y) == window().backlogRenderer().textColour) return true;
      }
    }
    return false;
  }
};

TEST_F(BacklogSceneTest, WithNoPageBreakYetItDoesNotOpen) {
  writePages(0);
  // A positive turn is the wheel moved away, which pages back; with no finished page behind the
  // current one, the click wait and the main renderer must stay in place.
  turnWheel(1);
  EXPECT_EQ(current(), &clickWait());
  EXPECT_EQ(&window().activeRenderer(), &window().mainRenderer());
}

TEST_F(BacklogSceneTest, AfterFivePageBreaksItPagesBackToTheFirstAndForwardOutOfIt) {
  writePages(5);
  turnWheel(1);
  ASSERT_EQ(current(), &backlog());
  EXPECT_EQ(backlog().viewPage(), 4) << "the page before the current page 5";
  EXPECT_TRUE(showsBacklogText());
  EXPECT_EQ(&window().activeRenderer(), &window().backlogRenderer());
  testing::saveScreenPng(game_->displayScreen(), "backlog_page");

  // Page 0 is the oldest, so the fifth step back has nowhere to go and the index stays at 0.
  for (int expected : {3, 2, 1, 0, 0}) {
    back();
    EXPECT_EQ(backlog().viewPage(), expected);
  }
  for (int expected : {1, 2, 3, 4}) {
    forward();
    EXPECT_EQ(backlog().viewPage(), expected);
  }
  // The next page would be 5, the current one, which the window shows itself; the backlog
  // therefore closes instead of displaying it.
  forward();
  EXPECT_EQ(current(), &clickWait()) << "forward from the newest page closes";
  EXPECT_EQ(backlog().viewPage(), 5);
  EXPECT_FALSE(showsBacklogText());
  EXPECT_TRUE(hasInk({25, 25, 22, 22})) << "the current page is back";
  EXPECT_EQ(&window().activeRenderer(), &window().mainRenderer());
}

TEST_F(BacklogSceneTest, AfterEightyFivePageBreaksTheOldestReachablePageFollowsTheCurrentOne) {
  writePages(85);
  // 85 breaks in a ring of 80 leave the current page in slot 85 - 80 = 5. Pages 80 to 84 replaced
  // those in slots 0 to 4, and slot 6 still holds "6", now the oldest page that can be reached.
  EXPECT_EQ(backlog().currentPage(), 5);
  EXPECT_EQ(backlog().filledPages(), 80);
  EXPECT_EQ(backlog().page(6).view(), "6") << "page 86 of the ring overwrote nothing there";
  turnWheel(1);
  ASSERT_EQ(backlog().viewPage(), 4);
  for (int step = 0; step < 4; ++step) back();
  EXPECT_EQ(backlog().viewPage(), 0);
  back();
  EXPECT_EQ(backlog().viewPage(), 79) << "the ring wraps";
  // From 79, 73 steps back end at 79 - 73 = 6, the slot just after the current page.
  for (int step = 0; step < 73; ++step) back();
  EXPECT_EQ(backlog().viewPage(), 6);
  back();
  EXPECT_EQ(backlog().viewPage(), 6) << "page 5 is the current page: back stops at 6";
  // The same 73 steps lead from 6 up to 79, and one more wraps to 0, so paging forward crosses the
  // seam of the ring too.
  for (int step = 0; step < 73; ++step) forward();
  EXPECT_EQ(backlog().viewPage(), 79);
  forward();
  EXPECT_EQ(backlog().viewPage(), 0);
  for (int step = 0; step < 4; ++step) forward();
  ASSERT_EQ(backlog().viewPage(), 4);
  forward();
  EXPECT_EQ(current(), &clickWait());
}

TEST_F(BacklogSceneTest, EveryInputThatPagesOrCloses) {
  struct Case {
    const char* name;
    std::function<void()> input;
    int viewPage;  // -1: closed
  };
  // With four breaks the backlog opens at page 3. One step back gives 2, one step forward leaves
  // the newest page and closes, and 3 means that the input changed nothing, as for Space and for a
  // turn of two notches.
  const Case cases[] = {
      {"Page Up", [this] { strokeKey(vk::PageUp); }, 2},
      {"Up", [this] { strokeKey(vk::Up); }, 2},
      {"keypad 4", [this] { strokeKey(vk::Numpad4); }, 2},
      {"keypad 8", [this] { strokeKey(vk::Numpad8); }, 2},
      {"wheel away", [this] { turnWheel(1); }, 2},
      {"Page Down", [this] { strokeKey(vk::PageDown); }, -1},
      {"Down", [this] { strokeKey(vk::Down); }, -1},
      {"keypad 2", [this] { strokeKey(vk::Numpad2); }, -1},
      {"keypad 6", [this] { strokeKey(vk::Numpad6); }, -1},
      {"wheel toward", [this] { turnWheel(-1); }, -1},
      {"two notches", [this] { turnWheel(2); }, 3},
      {"Escape", [this] { strokeKey(vk::Escape); }, -1},
      {"keypad 0", [this] { strokeKey(vk::Numpad0); }, -1},
      {"right click", [this] { rightClick(); }, -1},
      {"click outside the bar", [this] { clickAt(300, 300); }, -1},
      {"click on up", [this] { clickAt(20, 460); }, 2},
      {"click on down", [this] { clickAt(90, 460); }, -1},
      {"Space", [this] { strokeKey(vk::Space); }, 3},
  };
  writePages(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The click cases leave the pointer over the bar; moving it away lets the next case start with
    // no button pointed at.
    headless_.moveMouse({300, 300});
    deliver();
    turnWheel(1);
    ASSERT_EQ(current(), &backlog());
    ASSERT_EQ(backlog().viewPage(), 3);
    c.input();
    if (c.viewPage < 0) {
      EXPECT_EQ(current(), &clickWait());
      continue;
    }
    EXPECT_EQ(current(), &backlog());
    EXPECT_EQ(backlog().viewPage(), c.viewPage);
    // Closes the backlog again, since the next case opens it from the click wait and expects page
    // 3.
    strokeKey(vk::Escape);
    ASSERT_EQ(current(), &clickWait());
  }
}

TEST_F(BacklogSceneTest, ControlClosesTheBacklogAndEndsTheClickWaitUnderIt) {
  writePages(2);
  turnWheel(1);
  ASSERT_EQ(current(), &backlog());
  // A single key press has to act on two scenes: the backlog gives the panel back to the main
  // renderer, and the wait beneath it ends, which leaves the runner current.
  headless_.pressKey(vk::Control);
  deliver();
  EXPECT_EQ(current(), runner());
  EXPECT_FALSE(game_->isWindowTimerRunning()) << "the wait's mark no longer blinks";
  EXPECT_EQ(&window().activeRenderer(), &window().mainRenderer());
  EXPECT_TRUE(window().isShown());
  EXPECT_FALSE(showsBacklogText());
}

TEST_F(BacklogSceneTest, APageKeepsAtMost2024BytesAndLineBreaks) {
  BacklogScene& pages = backlog();
  pages.appendText(cp932("一行目"));
  pages.control(PageText::kNewLineCode);
  pages.appendText(cp932("二行目"));
  EXPECT_EQ(pages.page(0).view(), cp932("一行目\n二行目"));

  pages.control(PageText::kNewPageCode);
  pages.appendText(std::string(2023, 'a'));
  // The character takes two bytes in code page 932, so 2023 + 2 would pass 2024 and it is dropped
  // whole. The single byte left over is then filled by the "b" of the next text, while "c" and the
  // line break find no room.
  pages.appendText(cp932("漢"));
  EXPECT_EQ(pages.page(1).view().size(), 2023u) << "a double-byte character is not split";
  pages.appendText("bc");
  EXPECT_EQ(pages.page(1).view().size(), 2024u);
  pages.control(PageText::kNewLineCode);
  EXPECT_EQ(pages.page(1).view().size(), 2024u);

  pages.clear();
  EXPECT_EQ(pages.filledPages(), 0);
  EXPECT_TRUE(pages.page(0).empty());
  EXPECT_TRUE(pages.page(1).empty());
}

}  // namespace
}  // namespace vex
