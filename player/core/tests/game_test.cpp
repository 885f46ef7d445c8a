/*
 * Tests the Game on the headless platform: its screens and scene after the start, the window
 * timer, the flushing of queued input, the end of skipping and the routing of input to the current
 * scene. The fixture starts a Game on an empty script before each test. The tests then post to the
 * headless queue and look at what is left, or hand messages straight to dispatch() and look at the
 * scene.
 */
#include "player/core/tests/game_fixture.h"

#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

class GameTest : public GameFixture {
 protected:
  GameTest() {
    writeCompiled({{"start.txt", scriptOf(ScriptBuilder())}});
    startGame();
  }
};

TEST_F(GameTest, StartPresentsTheBlackScreenAndMakesTheRunnerCurrent) {
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner());
  EXPECT_EQ(game_->scriptRunner().previous(), &game_->idleScene());
  ASSERT_FALSE(headless_.window().presented().empty());
  EXPECT_EQ(headless_.window().presented()[0].area, (Rect{0, 0, 640, 480}));
  EXPECT_EQ(game_->displayScreen().width(), 640);
  EXPECT_EQ(game_->imageScreen().height(), 480);
}

TEST_F(GameTest, WindowTimerPauseKeepsThePeriodAndStopForgetsIt) {
  EXPECT_EQ(game_->startWindowTimer(100), kWindowTimerId);
  game_->pauseWindowTimer();
  EXPECT_FALSE(game_->isWindowTimerRunning());
  EXPECT_EQ(game_->windowTimerPeriod(), 100u);
  // Five periods pass without a message, so a paused timer does not fire at all.
  headless_.advance(500);
  EXPECT_TRUE(headless_.messages().empty());

  // Resuming takes no period: it uses the 100 that pausing kept, and a message is there after one
  // such period.
  EXPECT_EQ(game_->resumeWindowTimer(), kWindowTimerId);
  headless_.advance(100);
  EXPECT_EQ(headless_.messages().take(), (Message{MessageType::Timer, kWindowTimerId}));

  game_->stopWindowTimer();
  EXPECT_EQ(game_->windowTimerPeriod(), 0u);
  // With the period forgotten there is nothing to resume: the call returns 1 and starts no timer.
  EXPECT_EQ(game_->resumeWindowTimer(), 1u);
  EXPECT_FALSE(game_->isWindowTimerRunning());
}

TEST_F(GameTest, FlushInputDropsKeysAndMouseButNotOtherMessages) {
  headless_.post({MessageType::Timer, kWindowTimerId});
  headless_.pressKey('X');
  headless_.moveMouse({1, 2});
  headless_.rightClick();
  headless_.post({MessageType::MouseWheel, 0xFF880000});

  // The flush goes by message type. The timer message ahead of the input and the wheel message
  // behind it both stay, in their order.
  game_->flushInput();

  EXPECT_EQ(headless_.messages().take()->type, MessageType::Timer);
  EXPECT_EQ(headless_.messages().take()->type, MessageType::MouseWheel);
  EXPECT_TRUE(headless_.messages().empty());
}

TEST_F(GameTest, CancelSkipStopsSkippingAndAutomaticSkipping) {
  game_->changeSettings([](Settings& s) { s.autoSkipRead = true; });
  game_->setSkipState(SkipState::Hidden);
  EXPECT_EQ(game_->cancelSkip(), 1);
  EXPECT_EQ(game_->skipState(), SkipState::Off);
  EXPECT_FALSE(game_->settings().autoSkipRead);
}

TEST_F(GameTest, ClicksAndKeysReachTheCurrentSceneWithTheCursorPosition) {
  // Writes each callback as a letter and a position, so that order and arguments are compared
  // together: a left click at 5,6 becomes L@5,6.
  struct Clicks : Scene {
    using Scene::Scene;
    std::vector<std::string> seen;
    void onLeftClick(std::int32_t x, std::int32_t y) override { seen.push_back("L" + at(x, y)); }
    void onRightClick(std::int32_t x, std::int32_t y) override { seen.push_back("R" + at(x, y)); }
    void onKeyDown(std::uint32_t key, std::int32_t x, std::int32_t y) override {
      seen.push_back("D" + std::to_string(key) + at(x, y));
    }
    static std::string at(std::int32_t x, std::int32_t y) { return "@" + std::to_string(x) + "," + std::to_string(y); }
  } scene{*game_};
  scene.enter();
  // The button messages below carry 100,100, yet the scene must hear 5,6: the position is the
  // cursor's, not the message's.
  headless_.input().setCursorPosition({5, 6});

  // Presses of mouse buttons do nothing; the middle button acts as the left.
  for (MessageType type : {MessageType::LeftButtonDown, MessageType::LeftButtonUp, MessageType::MiddleButtonDown,
                           MessageType::MiddleButtonUp, MessageType::RightButtonDown, MessageType::RightButtonUp})
    game_->dispatch({type, 0, packPosition(100, 100)});
  game_->dispatch({MessageType::KeyDown, vk::Space});

  // Six button messages give three clicks, because the releases count and the presses do not.
  EXPECT_EQ(scene.seen, (std::vector<std::string>{"L@5,6", "L@5,6", "R@5,6", "D32@5,6"}));
}

}  // namespace
}  // namespace vex::testing
