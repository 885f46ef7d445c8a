/*
 * Runs a script whose Title instruction opens the title menu, and checks the buttons, the keys and
 * what each button leads to. SetUp stops with the menu open. Starting hands control back to the
 * script runner, which goes on with the instructions behind Title; continuing opens the scene
 * given to setLoadMenu and comes back to the menu when that scene finishes.
 */
#include "player/ui/title_menu_scene.h"

#include "player/platform/virtual_key.h"
#include "player/ui/tests/menu_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vex {
namespace {

using testing::cp932;

// A game of its own, instead of the fixture's, whose script shows the title
// menu, then sets the window title and waits for a click.
class TitleMenuTest : public testing::MenuFixture {
 protected:
  void SetUp() override {
    ScriptBuilder script;
    script.op(Opcode::Title);
    script.stringOp(Opcode::WndTitle, cp932("始まった"));
    script.op(Opcode::ClickWait);
    writeCompiled({{"main.txt", testing::scriptOf(script)}});
    startGame();
    // The picture is painted and copied before the script runs, because the Title instruction
    // draws the menu over it. The copy in before_ is what starting the game must put back.
    testing::fill(game_->displayScreen(), testing::kPicture);
    before_ = screenNow();
    runUntilWait();
    ASSERT_EQ(current(), &menu());
  }

  TitleMenuScene& menu() { return game_->titleMenuScene(); }
  void choose(int row) {
    pointAt(centreOf(menu().item(row)));
    leftClick();
  }

  std::unique_ptr<PixelBuffer> before_;
};

TEST_F(TitleMenuTest, ShowsItsTwoButtonsCentredAt330And362OverThePicture) {
  ASSERT_EQ(menu().itemCount(), 9);
  // Seven blank rows push the buttons down to rows 7 and 8: 106 + 32 * 7 = 330 and 106 + 32 * 8 =
  // 362.
  for (int row = 0; row < 7; ++row) EXPECT_TRUE(menu().item(row).isBlank()) << row;
  const struct {
    int row;
    const char* label;
    std::int32_t y, command;
  } buttons[] = {{7, "最初から始める", 330, 0}, {8, "途中から始める", 362, 8}};
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.label);
    const MenuItem& item = menu().item(button.row);
    const std::int32_t width = TextRenderer().measureText(cp932(button.label));
    EXPECT_EQ(item.area, (Rect{(640 - width) >> 1, button.y, width, 26}));
    EXPECT_EQ(item.command, button.command);
    EXPECT_TRUE(item.enabled);
    EXPECT_TRUE(showsState(item));
  }
  EXPECT_EQ(testing::colourAt(game_->displayScreen(), 5, 5), testing::kPicture) << "no darkening";
}

TEST_F(TitleMenuTest, TheArrowsAlternateBetweenTheButtons) {
  struct Case {
    std::vector<std::uint32_t> keys;
    int hovered;
  };
  const std::vector<Case> cases{
      {{vk::Up}, 8}, {{vk::Down}, 7}, {{vk::Up, vk::Up}, 7}, {{vk::Down, vk::Down}, 8}, {{vk::Up, vk::Down}, 7},
  };
  for (const Case& c : cases) {
    // No button lies at (0, 0), so moving there clears the hover the last case left.
    pointAt({0, 0});
    for (const std::uint32_t key : c.keys) keys({key});
    EXPECT_EQ(hoveredRows(menu()), std::vector<int>{c.hovered});
  }
}

TEST_F(TitleMenuTest, CannotBeCancelled) {
  const auto shown = screenNow();
  keys({vk::Escape, vk::Numpad0, vk::Space});
  rightClick();
  EXPECT_EQ(current(), &menu());
  EXPECT_TRUE(screenIs(*shown));
}

TEST_F(TitleMenuTest, StartingErasesTheButtonsAndGoesOnAfterTheTitleInstruction) {
  choose(TitleMenuScene::kStartRow);
  // The runner is current again but has not gone on yet; the window title and the click wait
  // follow with runUntilWait below.
  EXPECT_EQ(current(), runner());
  EXPECT_TRUE(screenIs(*before_));
  EXPECT_EQ(menu().itemCount(), 0);
  runUntilWait();
  EXPECT_EQ(headless_.window().title(), cp932("始まった"));
  EXPECT_EQ(current(), &game_->clickWaitScene());
}

TEST_F(TitleMenuTest, ContinuingOpensTheLoadMenuAboveTheTitleMenu) {
  choose(TitleMenuScene::kContinueRow);
  EXPECT_EQ(current(), &menu()) << "no load menu to open";

  Scene loadMenu(*game_);
  menu().setLoadMenu(&loadMenu);
  const auto shown = screenNow();
  // The pointer still hovers the continue row from the click above, so Return chooses it again.
  keys({vk::Return});
  ASSERT_EQ(current(), &loadMenu);
  loadMenu.finish();
  EXPECT_EQ(current(), &menu());
  EXPECT_TRUE(screenIs(*shown));
  // loadMenu is a local that ends with this test body, before the game does, so the menu must not
  // keep its address.
  menu().setLoadMenu(nullptr);
}

TEST_F(TitleMenuTest, EnteringStopsSkippingButKeepsAutomaticSkippingOn) {
  // Makes the runner current, so that the menu is entered anew below, this time with skipping
  // turned on.
  runner()->enter();
  game_->changeSettings([](Settings& settings) { settings.autoSkipRead = true; });
  game_->setSkipState(SkipState::ReadOnly);
  menu().enter();
  EXPECT_EQ(game_->skipState(), SkipState::Off);
  EXPECT_TRUE(game_->settings().autoSkipRead);
}

}  // namespace
}  // namespace vex
