/*
 * Plays small scripts up to a choice and checks its rows, the input that highlights and picks
 * them, and what the script does afterwards. play builds a script whose branches each show a
 * message named after their caption, so the page text tells which branch ran. Helpers that click
 * or stroke a key then run the game until it waits again, so the checks see a settled scene.
 * Further cases cover skipping, the item limit, an empty choice, the quick button bar, and menus
 * opened over the choice.
 */
#include "player/message/choice_scene.h"

#include "player/message/tests/picture_checks.h"
#include "player/platform/virtual_key.h"
#include "player/script/tests/script_fixture.h"
#include "player/testing/screen_pixels.h"
#include "player/testing/screen_png.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vex {
namespace {

using testing::colourAt;
using testing::cp932;
using testing::holds;
using testing::screenShows;

// A question on a page ending with a line break, then a choice of the
// captions; each leads to a label with one message ("<caption>の先") and
// a click wait, and all meet again at "合流".
class ChoiceSceneTest : public testing::ScriptFixture {
 protected:
  void play(const std::vector<std::string>& captions, const std::string& question = "どちらへ行く？") {
    ScriptBuilder script;
    script.stringOp(Opcode::Message, cp932(question));
    script.op(Opcode::NewLine);
    std::vector<ScriptBuilder::Label> labels;
    for (const std::string& caption : captions) {
      // The menu item refers to the label before the label has a place in the script; the second
      // loop sets it where the branch begins.
      labels.push_back(script.newLabel());
      script.menuItem(labels.back(), cp932(caption));
    }
    script.op(Opcode::MenuOpen);
    const ScriptBuilder::Label meet = script.newLabel();
    for (std::size_t item = 0; item < captions.size(); ++item) {
      script.setLabel(labels[item]);
      script.stringOp(Opcode::Message, cp932(captions[item] + "の先"));
      script.op(Opcode::ClickWait);
      // Without this jump the first branch would run on into the message of the second one instead
      // of reaching the common end.
      script.labelJump(meet);
    }
    script.setLabel(meet);
    script.stringOp(Opcode::Message, cp932("合流"));
    script.op(Opcode::ClickWait);
    startPaused(script);
    runUntilWait();
  }
  // Only starts the script: the settings and the picture have to be in place before runUntilWait
  // lets it type anything. The even grey makes colours predictable, since the tinted panel over
  // 0x808080 shows as 0x404040.
  void startPaused(const ScriptBuilder& script) {
    Game& game = startScript(script);
    game.changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::NoWait; });
    testing::fill(game.displayScreen(), 0x808080);
  }

  ChoiceScene& choice() { return game_->choiceScene(); }
  Scene* current() { return game_->currentScene(); }
  const Row& row(int index) { return choice().item(index); }
  QuickButtonBar& bar() { return game_->messageWindow().clickWaitBar(); }
  std::string pageText() { return std::string(game_->messageWindow().pageText().view()); }

  void deliver() {
    while (!headless_.messages().empty()) loop_->runOnce();
  }
  void clickAt(std::int32_t x, std::int32_t y) {
    headless_.moveMouse({x, y});
    headless_.leftClick();
    runUntilWait();
  }
  // Sends both halves of the stroke, because the menus are opened by the release of a key and not
  // by its press.
  void strokeKey(std::uint32_t key) {
    headless_.pressKey(key);
    headless_.releaseKey(key);
    runUntilWait();
  }
};

TEST_F(ChoiceSceneTest, RowsStandOneLineApartUnderTheTextInGreyAndYellow) {
  play({"森へ行く", "川へ行く", "山へ行く"});
  ASSERT_EQ(current(), &choice());
  ASSERT_EQ(choice().itemCount(), 3);
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    const Row& r = row(index);
    EXPECT_EQ(r.area.x, 25) << "left-aligned at the text's left edge";
    // With rows 24 high and 26 apart, the three tops are 49, 75 and 101.
    EXPECT_EQ(r.area.y, 49 + 26 * index) << "the first under the question's line, then 26 apart";
    EXPECT_EQ(r.area.height, 24);
    // Each character advances 23 pixels, so four take 92, and the place kept at the end brings the
    // row to 115.
    EXPECT_EQ(r.area.width, 4 * 23 + 23) << "four characters and the place kept for closing punctuation";
    EXPECT_TRUE(r.enabled);
    EXPECT_TRUE(holds(r.image(RowImage::Normal), ChoiceScene::kCaptionColour));
    EXPECT_TRUE(holds(r.image(RowImage::Highlighted), ChoiceScene::kHighlightedCaptionColour));
    EXPECT_TRUE(screenShows(game_->displayScreen(), r, RowImage::Normal));
  }
  testing::saveScreenPng(game_->displayScreen(), "choice_rows");
}

TEST_F(ChoiceSceneTest, ACaptionLongerThanThePanelWrapsAtSixHundredTenPixels) {
  std::string caption;
  // Thirty characters need 30 * 23 = 690 pixels, more than the 610 allowed, but little enough to
  // fit on two lines of 24.
  for (int k = 0; k < 30; ++k) caption += "長";
  play({caption, "短い"});
  ASSERT_EQ(current(), &choice());
  // The width is checked as a range, so the test does not depend on the exact character at which
  // the line breaks.
  EXPECT_LE(row(0).area.width, 610);
  EXPECT_GT(row(0).area.width, 500);
  EXPECT_EQ(row(0).area.height, 48) << "two lines";
  // The next row moves down by the real height of the wrapped one plus the usual gap of 2, not by
  // a fixed 26.
  EXPECT_EQ(row(1).area.y, row(0).area.y + 48 + 2);
}

TEST_F(ChoiceSceneTest, WithNothingHighlightedDownTakesTheFirstItemAndUpTheLast) {
  struct Case {
    std::uint32_t key;
    int highlighted;
    const char* continuesWith;
  };
  const Case cases[] = {{vk::Down, 0, "森の先"}, {vk::Up, 2, "山の先"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.continuesWith);
    // Starts the script afresh for each key, since the previous round has already left its choice
    // and the new one must begin with nothing highlighted.
    play({"森", "川", "山"});
    ASSERT_EQ(current(), &choice());
    strokeKey(c.key);
    EXPECT_TRUE(row(c.highlighted).hovered);
    EXPECT_TRUE(screenShows(game_->displayScreen(), row(c.highlighted), RowImage::Highlighted));
    // Return takes the highlighted row, and the branch's own message on the page proves which one
    // it was.
    strokeKey(vk::Return);
    EXPECT_EQ(current(), &game_->clickWaitScene());
    EXPECT_EQ(pageText(), cp932(c.continuesWith));
  }
}

TEST_F(ChoiceSceneTest, AChoiceThatAppearsUnderTheRestingPointerHighlightsTheRowThereAndAClickTakesIt) {
  // The pointer is placed before the script starts, at y 80, inside the second row's span of 75 to
  // 99. No movement follows once the rows appear, so the choice has to look up the pointer's
  // position itself.
  headless_.moveMouse({30, 49 + 26 + 5});  // where the second row will be
  play({"森", "川", "山"});
  ASSERT_EQ(current(), &choice());
  EXPECT_TRUE(row(1).hovered);
  EXPECT_TRUE(screenShows(game_->displayScreen(), row(1), RowImage::Highlighted));
  // Clicks without moving first, so the row taken is the one highlighted when the choice appeared.
  headless_.leftClick();
  runUntilWait();
  EXPECT_EQ(pageText(), cp932("川の先"));
}

TEST_F(ChoiceSceneTest, ChoosingErasesTheRowsAndGoesOnAtTheLabelWithTheCaptionEndingTheBacklogPage) {
  play({"森へ行く", "川へ行く"});
  ASSERT_EQ(current(), &choice());
  // The areas are copied now because the rows are gone once an item is chosen, and the check for
  // leftovers on the screen still needs them.
  const std::vector<Rect> rows{row(0).area, row(1).area};
  clickAt(row(1).area.x + 5, row(1).area.y + 5);

  EXPECT_EQ(current(), &game_->clickWaitScene());
  EXPECT_EQ(pageText(), cp932("川へ行くの先")) << "on a new page";
  EXPECT_EQ(choice().choiceCount(), 0u);
  EXPECT_EQ(choice().itemCount(), 0);
  const BacklogScene& backlog = game_->backlogScene();
  EXPECT_EQ(backlog.currentPage(), 1);
  // The caption follows the line break that ended the question, so the backlog shows what was
  // picked.
  EXPECT_EQ(backlog.page(0).view(), cp932("どちらへ行く？\n川へ行く"));
  // The question, then the first branch's message and click wait stand
  // before the second label: the counter follows the label, not the path
  // taken, and this branch's message and click wait follow.
  EXPECT_EQ(runner().unitCounter(), 3 + 2);
  for (const Rect& area : rows) {
    // Samples every seventh pixel along the middle of the 24-pixel row, where strokes of a caption
    // left behind would show.
    for (std::int32_t x = area.x; x < area.right(); x += 7) {
      EXPECT_EQ(colourAt(game_->displayScreen(), x, area.y + 12), 0x404040u) << "only the panel is left";
    }
  }

  // Passing a click wait does not start a new page, so the common message is added behind the
  // branch's text.
  headless_.leftClick();
  runUntilWait();
  EXPECT_EQ(pageText(), cp932("川へ行くの先合流")) << "the branches meet again";
}

TEST_F(ChoiceSceneTest, SkippingStopsAtTheChoiceAndGoesOnAfterItOnlyWhenAskedTo) {
  struct Case {
    bool continueAfterChoice;
    SkipState afterChoosing;
  };
  for (const Case c : {Case{false, SkipState::Off}, Case{true, SkipState::ToChoice}}) {
    SCOPED_TRACE(c.continueAfterChoice);
    play({"森", "川"});
    game_->changeSettings([&](Settings& s) {
      // skipUnread is on so that the outcome depends on continueAfterChoice alone and not on which
      // messages an earlier round has already shown.
      s.continueAfterChoice = c.continueAfterChoice;
      s.skipUnread = true;
    });
    // Set while the choice is already waiting: skipping must neither pick an item nor leave the
    // scene.
    game_->setSkipState(SkipState::ToChoice);
    ASSERT_EQ(current(), &choice()) << "a choice always waits";
    clickAt(row(0).area.x + 1, row(0).area.y + 1);
    EXPECT_EQ(game_->skipState(), c.afterChoosing);
    if (c.continueAfterChoice) {
      // With skipping kept on, the branch and the common end both run through without a click, so
      // both messages stand on the page. With it off, the branch's own click wait stops the
      // script.
      EXPECT_EQ(pageText(), cp932("森の先合流")) << "the click waits after the choice were passed";
    } else {
      EXPECT_EQ(current(), &game_->clickWaitScene());
    }
  }
}

TEST_F(ChoiceSceneTest, AThirteenthItemIsIgnored) {
  std::vector<std::string> captions;
  for (int k = 1; k <= 13; ++k) captions.push_back(std::to_string(k));
  play(captions, "多い");
  ASSERT_EQ(current(), &choice());
  EXPECT_EQ(choice().choiceCount(), 12u);
  EXPECT_EQ(choice().itemCount(), 12);
  // Index 11 is the last of the twelve places. Finding "12" there shows that the extra item was
  // dropped and did not replace the last one.
  EXPECT_EQ(choice().choiceCaption(11), "12");
}

TEST_F(ChoiceSceneTest, AChoiceWithoutItemsGoesOnAtOnce) {
  ScriptBuilder script;
  // No item comes before the opening, so the script must run straight on to the message; a choice
  // waiting here could never be answered.
  script.op(Opcode::MenuOpen);
  script.stringOp(Opcode::Message, cp932("次"));
  script.op(Opcode::ClickWait);
  startPaused(script);
  runUntilWait();
  EXPECT_EQ(current(), &game_->clickWaitScene());
  EXPECT_EQ(pageText(), cp932("次"));
}

TEST_F(ChoiceSceneTest, TheBarsFastForwardAndBacklogButtonsShowTheirCrossAndDoNothing) {
  play({"森", "川"});
  ASSERT_EQ(current(), &choice());
  // Counted from 0 at the left, 4 is "巻戻" and 5 is "早送", the two buttons that are clicked below.
  for (int index : {4, 5}) {
    EXPECT_FALSE(bar().button(index).enabled);
    EXPECT_TRUE(screenShows(game_->displayScreen(), bar().button(index), RowImage::Disabled));
  }
  EXPECT_TRUE(bar().button(0).enabled);
  clickAt(370, 460);  // "早送"
  clickAt(300, 460);  // "巻戻"
  EXPECT_EQ(current(), &choice());
  EXPECT_EQ(game_->skipState(), SkipState::Off);
  testing::saveScreenPng(game_->displayScreen(), "choice_bar");

  // The crosses belong to the choice only: the click wait that follows uses the same bar and needs
  // both buttons working again.
  clickAt(row(0).area.x + 1, row(0).area.y + 1);
  for (int index : {4, 5}) EXPECT_TRUE(bar().button(index).enabled) << "enabled again after the choice";
}

TEST_F(ChoiceSceneTest, MenusOpenOverTheChoiceAndGiveItBack) {
  struct Case {
    const char* name;
    std::function<void()> input;
    Scene* opens;
  };
  play({"森", "川"});
  const Case cases[] = {
      {"right click",
       [this] {
         headless_.rightClick();
         runUntilWait();
       },
       &game_->systemMenuScene()},
      {"Escape", [this] { strokeKey(vk::Escape); }, &game_->systemMenuScene()},
      {"Space", [this] { strokeKey(vk::Space); }, &game_->windowHiddenScene()},
      {"hide button", [this] { clickAt(160, 460); }, &game_->windowHiddenScene()},
      {"save button", [this] { clickAt(20, 460); }, &game_->saveMenuScene()},
      {"load button", [this] { clickAt(90, 460); }, &game_->loadMenuScene()},
  };
  ASSERT_EQ(current(), &choice());
  // Keeps a copy of the screen as it looks with no row highlighted, to compare with after the last
  // menu has closed.
  const auto before = std::make_unique<Surface>();
  before->create(640, 480, 24);
  game_->displayScreen().copyTo(*before);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Highlights the first row before the input, as otherwise the check that the highlight goes
    // away would pass without anything having happened.
    headless_.moveMouse({row(0).area.x + 1, row(0).area.y + 1});
    runUntilWait();
    c.input();
    EXPECT_EQ(current(), c.opens);
    EXPECT_FALSE(row(0).hovered) << "the rows lose their highlight";
    // Escape closes the menu that was opened. If none was, the same key would open the system menu
    // over the choice, hence the condition.
    if (current() != &choice()) strokeKey(vk::Escape);
    ASSERT_EQ(current(), &choice());
  }
  // The last case leaves the pointer on the load button; it has to be off both the bar and the
  // rows before the screen can match the copy pixel for pixel.
  headless_.moveMouse({300, 300});
  runUntilWait();
  EXPECT_EQ(testing::differenceOf(game_->displayScreen(), {0, 0, 640, 480}, *before).count, 0)
      << "every menu put the choice back as it was";
}

}  // namespace
}  // namespace vex
