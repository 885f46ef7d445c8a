/*
 * Tests the small buttons under the message panel, which form one bar for the click wait and one
 * for the backlog. Each button's pictures are made from the screen under it: the bare background,
 * a dark one, a light one for hovering and a crossed one for a disabled button. Mouse messages
 * dispatched during a click wait move the highlight, and the tests compare the screen with the
 * picture expected at the button's place. The script test then checks that the pictures are made
 * anew when the image behind them changes.
 */
#include "player/message/quick_button_bar.h"

#include "player/message/click_wait_scene.h"
#include "player/message/tests/message_scene_fixture.h"
#include "player/message/tests/picture_checks.h"
#include "player/script/tests/script_fixture.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using testing::colourAt;
using testing::cp932;
using testing::holds;
using testing::screenShows;

// The picture tinted toward black at strength 127, as the panel is.
constexpr std::uint32_t kPanel = 0x404040;

// Runs the same tint on a single pixel, so the expected colour follows the window's strength and
// the buffer's rounding instead of a number worked out by hand.
std::uint32_t tinted(std::uint32_t picture, std::uint32_t toward) {
  PixelBuffer pixel;
  pixel.create(1, 1, 24);
  testing::fill(pixel, picture);
  pixel.tintRect(0, 0, 1, 1, toward, MessageWindow::kTintStrength);
  return colourAt(pixel, 0, 0);
}

class QuickButtonBarTest : public testing::MessageSceneFixture {
 protected:
  QuickButtonBar& bar() { return window().clickWaitBar(); }
  const Row& button(int index) { return bar().button(index); }
  // Text comes first because it puts up the panel and with it the bar; clearing the presents
  // leaves those the pointer causes.
  void waitForClick() {
    window().drawText(cp932("あ"));
    game_->clickWaitScene().enter();
    headless_.window().clearPresented();
  }
  void pointAt(Point at) {
    headless_.moveMouse(at);
    deliver();
  }
};

TEST_F(QuickButtonBarTest, TheTwoBarsLieUnderThePanelWithTheirCommands) {
  struct Case {
    QuickButtonBar* bar;
    int index;
    std::int32_t x;
    const char* label;
    std::int32_t command;
  };
  QuickButtonBar* click = &window().clickWaitBar();
  QuickButtonBar* backlog = &window().backlogBar();
  // The places are 70 pixels apart, 60 of button and 10 of gap: index 5 starts at 15 + 5 × 70 =
  // 365. The top, 458, lies 3 below the panel's end at 455.
  const Case cases[] = {
      {click, 0, 15, "書込", quick_command::Save},        {click, 1, 85, "読込", quick_command::Load},
      {click, 2, 155, "消枠", quick_command::HideWindow}, {click, 3, 225, "環設", quick_command::Config},
      {click, 4, 295, "巻戻", quick_command::Backlog},    {click, 5, 365, "早送", quick_command::FastForward},
      {backlog, 0, 15, "▲", quick_command::Backlog},      {backlog, 1, 85, "▼", quick_command::Forward},
  };
  EXPECT_EQ(click->count(), 6);
  EXPECT_EQ(backlog->count(), 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Row& row = c.bar->button(c.index);
    EXPECT_EQ(row.area, (Rect{c.x, 458, 60, 20}));
    EXPECT_EQ(row.command, c.command);
    EXPECT_TRUE(row.enabled);
  }
}

TEST_F(QuickButtonBarTest, EachButtonsPicturesAreMadeFromTheScreenUnderIt) {
  window().drawText(cp932("あ"));  // the first use captures the picture
  for (int index = 0; index < bar().count(); ++index) {
    SCOPED_TRACE(index);
    const Row& row = button(index);
    EXPECT_EQ(colourAt(row.image(RowImage::Background), 0, 0), testing::kPicture);
    EXPECT_EQ(colourAt(row.image(RowImage::Normal), 0, 0), kPanel);
    EXPECT_TRUE(holds(row.image(RowImage::Normal), QuickButtonBar::kLabelColour)) << "grey label";
    EXPECT_EQ(colourAt(row.image(RowImage::Highlighted), 0, 0), tinted(testing::kPicture, 0xFFFFFF));
    EXPECT_TRUE(holds(row.image(RowImage::Highlighted), QuickButtonBar::kHighlightedLabelColour)) << "yellow label";
    // In a 60 by 20 picture the two diagonals meet at (30, 10) and pass close to the corners; (30,
    // 1) lies between them and keeps the panel colour.
    const PixelBuffer& disabled = row.image(RowImage::Disabled);
    EXPECT_EQ(colourAt(disabled, 30, 10), QuickButtonBar::kCrossColour) << "the lines cross in the middle";
    EXPECT_EQ(colourAt(disabled, 1, 1), QuickButtonBar::kCrossColour);
    EXPECT_EQ(colourAt(disabled, 58, 1), QuickButtonBar::kCrossColour);
    EXPECT_EQ(colourAt(disabled, 30, 1), kPanel) << "between the lines the normal picture stays";
  }
  testing::saveScreenPng(game_->displayScreen(), "quick_button_bar");
}

TEST_F(QuickButtonBarTest, TheBarComesAndGoesWithThePanel) {
  window().drawText(cp932("あ"));
  for (const Row& row : bar().buttons()) EXPECT_TRUE(screenShows(game_->displayScreen(), row, RowImage::Normal));
  // The buttons lie outside the panel's own rectangle, so hiding has to restore their places as
  // well.
  EXPECT_TRUE(window().hide());
  for (const Row& row : bar().buttons()) EXPECT_TRUE(screenShows(game_->displayScreen(), row, RowImage::Background));
}

TEST_F(QuickButtonBarTest, ThePointerHighlightsTheButtonUnderItEdgesIncluded) {
  waitForClick();
  // The right and bottom edges count as hits: (215, 478) is one past the last pixel the button
  // covers, (214, 477).
  pointAt({155 + 60, 458 + 20});  // the bottom-right corner of "消枠"
  EXPECT_EQ(bar().hoveredCommand(), quick_command::HideWindow);
  EXPECT_TRUE(screenShows(game_->displayScreen(), button(2), RowImage::Highlighted));
  ASSERT_FALSE(headless_.window().presented().empty());
  EXPECT_EQ(headless_.window().presented().back().area, button(2).area);

  pointAt({300, 300});
  EXPECT_EQ(bar().hoveredCommand(), quick_command::None);
  EXPECT_TRUE(screenShows(game_->displayScreen(), button(2), RowImage::Normal));
}

TEST_F(QuickButtonBarTest, ADisabledButtonShowsItsCrossAndIsStillReportedWhenHovered) {
  waitForClick();
  pointAt({370, 460});
  // The button is found by its command, not its index. The highlight goes although the pointer has
  // not moved, and the hover is picked up again with the next mouse message.
  bar().setEnabled(quick_command::FastForward, false);
  EXPECT_FALSE(button(5).enabled);
  EXPECT_FALSE(button(5).hovered) << "setEnabled draws every button without highlight";
  EXPECT_TRUE(screenShows(game_->displayScreen(), button(5), RowImage::Disabled));
  pointAt({371, 460});
  EXPECT_EQ(bar().hoveredCommand(), quick_command::FastForward);
  EXPECT_TRUE(screenShows(game_->displayScreen(), button(5), RowImage::Disabled));
}

class QuickButtonBarScriptTest : public testing::ScriptFixture {};

TEST_F(QuickButtonBarScriptTest, AfterShowImageTheButtonsAreMadeFromTheNewPicture) {
  writeFile("light.bmp", testing::greyBmp(640, 480, 200));
  ScriptBuilder script;
  script.stringOp(Opcode::Message, cp932("前"));
  script.op(Opcode::ClickWait);
  script.stringOp(Opcode::LoadImage, "light.bmp");
  script.op(Opcode::ShowImage);
  script.stringOp(Opcode::Message, cp932("後"));
  script.op(Opcode::ClickWait);
  Game& game = startScript(script);
  // With effects off and no typing wait, each runUntilWait() gets to the next click wait without
  // moving the clock.
  game.changeSettings([](Settings& s) {
    s.screenEffects = false;
    s.messageSpeed = MessageSpeed::NoWait;
  });
  runUntilWait();
  ASSERT_EQ(game.currentScene(), &game.clickWaitScene());
  QuickButtonBar& bar = game.messageWindow().clickWaitBar();
  EXPECT_EQ(colourAt(bar.button(0).image(RowImage::Background), 0, 0), 0u) << "the black start-up screen";

  headless_.leftClick();
  runUntilWait();
  ASSERT_EQ(game.currentScene(), &game.clickWaitScene());
  // The click let the script load and show the image and draw the second message. Pictures kept
  // from the first wait would still have the black background; grey 200 is 0xC8.
  for (const Row& row : bar.buttons()) {
    EXPECT_EQ(colourAt(row.image(RowImage::Background), 0, 0), 0xC8C8C8u);
    EXPECT_EQ(colourAt(row.image(RowImage::Normal), 0, 0), tinted(0xC8C8C8, 0));
    EXPECT_TRUE(screenShows(game.displayScreen(), row, RowImage::Normal));
  }
}

}  // namespace
}  // namespace vex
