// Messages and click waits as a script runs them: typing, a click that
// completes a message, and the instant display that lasts until the next
// click wait.
#include "player/message/tests/message_scene_fixture.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using testing::cp932;

class MessageScriptTest : public testing::GameFixture {
 protected:
  void run(const ScriptBuilder& script) {
    writeCompiled({{"main.txt", testing::scriptOf(script)}});
    Game& game = startGame();
    // Painted after the start and before the script's first step, so the first panel is laid over
    // the gradient. Strength 255 sets the colour outright, and the components stay within a byte:
    // 60 to 179, 110 down to 51 and 170 down to 51.
    for (int y = 0; y < 480; ++y) {
      game.displayScreen().tintRect(0, y, 640, 1, makeColour(60 + y / 4, 110 - y / 8, 170 - y / 4), 255);
    }
    ASSERT_EQ(runUntilWait(), MessageLoop::Step::WouldWait);
  }
  void advance(std::uint64_t ms) {
    // runUntilWait() lets the script go on as well, so one step can finish a message and carry out
    // the commands after it.
    headless_.advance(ms);
    runUntilWait();
  }
  void click() {
    headless_.leftClick();
    runUntilWait();
  }
  Point cursor() {
    const TextRenderer& renderer = game_->messageWindow().mainRenderer();
    return {renderer.cursorX, renderer.cursorY};
  }
  Scene* current() { return game_->currentScene(); }
};

TEST_F(MessageScriptTest, AClickCompletesTheMessageAndTheNextOnesAppearWholeUntilTheClickWait) {
  ScriptBuilder script;
  script.stringOp(Opcode::Message, cp932("一二三四五六七八九十"));
  script.stringOp(Opcode::Message, cp932("次の文。"));
  script.op(Opcode::ClickWait);
  script.stringOp(Opcode::Message, cp932("三つ目"));
  run(script);

  EXPECT_EQ(current(), &game_->textScene());
  advance(36);
  EXPECT_EQ(cursor().x, 25 + 23);

  // The click completes the ten characters; the runner then shows the four of the second message
  // at once and reaches the click wait, at 10 + 4 = 14 places.
  click();
  EXPECT_EQ(current(), &game_->clickWaitScene()) << "the second message did not wait for ticks";
  EXPECT_EQ(cursor().x, 25 + 14 * 23);
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("一二三四五六七八九十次の文。"));

  click();
  EXPECT_EQ(current(), &game_->textScene()) << "after the click wait, messages are typed again";
  EXPECT_EQ(cursor().x, 25 + 14 * 23);
  // Three ticks type the three characters, up to 14 + 3 = 17 places; a fourth is needed to finish
  // the message and let the script end.
  for (int tick = 0; tick < 3; ++tick) advance(36);
  EXPECT_EQ(cursor().x, 25 + 17 * 23);
  advance(36);
  EXPECT_TRUE(game_->exitStatus()) << "the script ran on to its end";
}

TEST_F(MessageScriptTest, APageAPersonCanRead) {
  ScriptBuilder script;
  script.stringOp(Opcode::Message, cp932("　「いらっしゃいませ。」"));
  script.op(Opcode::NewLine);
  script.stringOp(Opcode::Message,
                  cp932("　店の奥から、落ち着いた声が聞こえてきた。古い本の匂いが、静かな店内に満ちている。"));
  script.op(Opcode::ClickWait);
  writeCompiled({{"main.txt", testing::scriptOf(script)}});
  Game& game = startGame();
  // The script has not run yet, so these settings hold for its first message; with NoWait a single
  // run reaches the click wait without ticks.
  game.changeSettings([](Settings& s) { s.antialias = true; });
  game.changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::NoWait; });
  for (int y = 0; y < 480; ++y) {
    game.displayScreen().tintRect(0, y, 640, 1, makeColour(60 + y / 4, 110 - y / 8, 170 - y / 4), 255);
  }
  runUntilWait();
  ASSERT_EQ(current(), &game.clickWaitScene());
  advance(100);
  EXPECT_EQ(game.clickWaitScene().waitMark().currentFrame(), 2);
  testing::saveScreenPng(game.displayScreen(), "message_page_with_mark");
}

}  // namespace
}  // namespace vex
