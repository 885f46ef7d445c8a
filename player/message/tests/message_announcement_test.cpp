// The reading aids hear of each message the screen shows, as UTF-8, and of
// each click that moves the player on; a message passed without being
// drawn is not announced.

#include "player/platform/headless/recorded_message_output.h"
#include "player/platform/virtual_key.h"
#include "player/script/tests/script_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

using testing::cp932;
using Calls = std::vector<std::string>;
constexpr std::string_view kMovedOn = RecordedMessageOutput::kMovedOn;

class MessageAnnouncementTest : public testing::ScriptFixture {
 protected:
  MessageAnnouncementTest() { headless_.setMessageOutput(&output_); }

  // Two lines and a click wait, a third line and a click wait, then a
  // choice of two captions, each followed by a message.
  void start(MessageSpeed speed) {
    ScriptBuilder script;
    script.stringOp(Opcode::Message, cp932("一行目。"));
    script.op(Opcode::NewLine);
    script.stringOp(Opcode::Message, cp932("二行目。"));
    script.op(Opcode::ClickWait);
    script.stringOp(Opcode::Message, cp932("三行目。"));
    script.op(Opcode::ClickWait);
    const ScriptBuilder::Label left = script.newLabel();
    const ScriptBuilder::Label right = script.newLabel();
    script.menuItem(left, cp932("左"));
    script.menuItem(right, cp932("右"));
    script.op(Opcode::MenuOpen);
    script.setLabel(left);
    script.stringOp(Opcode::Message, cp932("左の先"));
    script.op(Opcode::ClickWait);
    script.setLabel(right);
    script.stringOp(Opcode::Message, cp932("右の先"));
    script.op(Opcode::ClickWait);
    Game& game = startScript(script, false);
    game.changeSettings([&](Settings& s) { s.messageSpeed = speed; });
    runUntilWait();
  }
  void click() {
    headless_.leftClick();
    runUntilWait();
  }

  RecordedMessageOutput output_;
};

TEST_F(MessageAnnouncementTest, AMessageIsAnnouncedAsItStartsToType) {
  start(MessageSpeed::Normal);
  ASSERT_EQ(game_->currentScene(), &game_->textScene());
  EXPECT_EQ(output_.calls, (Calls{"一行目。"}));
}

TEST_F(MessageAnnouncementTest, EachMessageIsAnnouncedAndEachClickOnMovesOn) {
  start(MessageSpeed::NoWait);
  EXPECT_EQ(output_.calls, (Calls{"一行目。", "二行目。"}));
  click();
  EXPECT_EQ(output_.calls, (Calls{"一行目。", "二行目。", std::string(kMovedOn), "三行目。"}));
  click();
  ASSERT_EQ(game_->currentScene(), &game_->choiceScene());
  output_.calls.clear();
  game_->choiceScene().choose(1);
  runUntilWait();
  EXPECT_EQ(output_.calls, (Calls{std::string(kMovedOn), "右の先"}));
}

TEST_F(MessageAnnouncementTest, MessagesSkippedWithoutBeingDrawnAreNotAnnounced) {
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "skipped hidden" : "skipped shown");
    output_.calls.clear();
    headless_.input().setKeyHeld(vk::Control, false);
    ScriptBuilder script;
    script.stringOp(Opcode::Message, cp932("飛ばす"));
    script.op(Opcode::ClickWait);
    Game& game = startScript(script, false);
    game.changeSettings([&](Settings& s) { s.hideMessages = hidden; });
    // Held after the start, where Control opens the system settings.
    headless_.input().setKeyHeld(vk::Control, true);
    runUntilWait();
    const Calls expected = hidden ? Calls{} : Calls{"飛ばす"};
    EXPECT_EQ(output_.calls, expected);
  }
}

}  // namespace
}  // namespace vex
