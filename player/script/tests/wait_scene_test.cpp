/*
 * Runs the wait instruction in a headless game with a simulated clock and checks when control
 * returns to the script runner. Starting a wait enters the scene, takes the skip decision, marks
 * the unit read and then either starts the window timer or finishes at once. The timer, a left
 * click and Control share one way out, which stops the timer, so the tests check the current scene
 * and the timer together.
 */
#include "player/script/wait_scene.h"

#include "player/platform/virtual_key.h"
#include "player/script/tests/script_fixture.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

class WaitSceneTest : public ScriptFixture {
 protected:
  // Starts a game whose first instruction is `wait tenths` and runs it.
  void startWait(std::uint16_t tenths) {
    // The wait is the first instruction, so running one instruction is enough to be inside it.
    ScriptBuilder builder;
    builder.numberOp(Opcode::Wait, tenths);
    startScript(builder);
    runInstructions(1);
  }
  bool waiting() const { return game_->currentScene() == &game_->waitScene(); }
};

// The test moves the clock to lastWaitingMs and then 1 ms further: 5 tenths are 500 ms, so the
// wait still holds at 499 and is over at 500.
struct WaitLength {
  std::uint16_t tenths;
  std::uint64_t lastWaitingMs;  // still waiting after this long
};

class WaitLengthTest : public WaitSceneTest, public ::testing::WithParamInterface<WaitLength> {};

TEST_P(WaitLengthTest, EndsOnTheWindowTimerAfterTheTenths) {
  startWait(GetParam().tenths);
  ASSERT_TRUE(waiting());
  advance(GetParam().lastWaitingMs);
  EXPECT_TRUE(waiting());
  advance(1);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_FALSE(game_->isWindowTimerRunning());
  // The opcode and its two-byte number are behind the runner, so the script goes on after the wait
  // and does not repeat it.
  EXPECT_EQ(runner().pc(), 3u);
}

// 0 waits for the shortest period the window timer allows.
INSTANTIATE_TEST_SUITE_P(Lengths, WaitLengthTest,
                         ::testing::Values(WaitLength{0, 9}, WaitLength{5, 499}, WaitLength{300, 29999}));

TEST_F(WaitSceneTest, AWaitBeyondThirtySecondsEndsAtOnce) {
  // 300 tenths is the longest wait allowed; at 301 start() finishes before it reaches the call
  // that starts the timer.
  startWait(301);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_FALSE(game_->isWindowTimerRunning());
}

struct WaitInput {
  const char* name;
  void (*send)(HeadlessPlatform&);
  bool ends;
};

class WaitInputTest : public WaitSceneTest, public ::testing::WithParamInterface<WaitInput> {};

TEST_P(WaitInputTest, LeftClickAndControlEndTheWaitEarly) {
  // Five seconds, and the clock is not advanced, so only the input can end the wait.
  startWait(50);
  GetParam().send(headless_);
  deliverMessages();
  EXPECT_EQ(runnerIsCurrent(), GetParam().ends);
  EXPECT_EQ(game_->isWindowTimerRunning(), !GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(
    Input, WaitInputTest,
    ::testing::Values(WaitInput{"LeftClick", [](HeadlessPlatform& p) { p.leftClick(); }, true},
                      WaitInput{"Control", [](HeadlessPlatform& p) { p.pressKey(vk::Control); }, true},
                      WaitInput{"RightClick", [](HeadlessPlatform& p) { p.rightClick(); }, false},
                      WaitInput{"Escape", [](HeadlessPlatform& p) { p.pressKey(vk::Escape); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitSceneTest, TheWaitIsAReadUnitMarkedReadWhenItStarts) {
  startWait(10);
  EXPECT_EQ(runner().unitCounter(), 1);
  // Counting back to 0 makes unit 1 the next one again, which shows that it was marked while the
  // wait is still running.
  runner().setUnitCounter(0);
  EXPECT_TRUE(runner().nextUnitIsRead());
}

TEST_F(WaitSceneTest, WhileSkippingAReadWaitEndsAtOnceWithoutATimer) {
  ScriptBuilder builder;
  builder.numberOp(Opcode::Wait, 10);
  startScript(builder);
  // The mark has to be there before the instruction runs, since start() asks for the skip decision
  // before it marks the unit itself.
  markRead({1});
  game_->setSkipState(SkipState::ReadOnly);
  runInstructions(1);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_FALSE(game_->isWindowTimerRunning());
}

}  // namespace
}  // namespace vex::testing
