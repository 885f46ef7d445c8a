#include "player/core/tests/game_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace vex::testing {
namespace {

// Asks for idle calls a given number of times, then lets the loop sleep.
struct IdleCounter : Scene {
  using Scene::Scene;
  int wanted = 0;
  int calls = 0;
  int onIdle() override { return ++calls <= wanted ? 1 : 0; }
};

class MessageLoopTest : public GameFixture {
 protected:
  MessageLoopTest() {
    writeCompiled({{"start.txt", scriptOf(ScriptBuilder())}});
    startGame();
    scene_.emplace(*game_);
    scene_->enter();
  }
  std::optional<IdleCounter> scene_;
};

TEST_F(MessageLoopTest, MessagesComeBeforeIdleCallsAndZeroLetsTheLoopSleep) {
  scene_->wanted = 2;
  headless_.post({MessageType::Paint});
  EXPECT_EQ(loop_->runOnce(), MessageLoop::Step::Dispatched);
  EXPECT_EQ(scene_->calls, 0);
  EXPECT_EQ(loop_->runOnce(), MessageLoop::Step::Idled);
  EXPECT_EQ(loop_->runOnce(), MessageLoop::Step::Idled);
  EXPECT_EQ(loop_->runOnce(), MessageLoop::Step::WouldWait);
  EXPECT_EQ(scene_->calls, 3);
}

TEST_F(MessageLoopTest, RunSleepsUntilTheNextTimerAndEndsWithTheGame) {
  // The only thing that will ever arrive is the window timer's message,
  // which asks the exit confirmation; with confirmations off it ends the game.
  struct CloseOnTimer : IdleCounter {
    CloseOnTimer(Game& game) : IdleCounter(game), game_(game) {}
    void onTimer() override { game_.dispatch({MessageType::Close}); }
    Game& game_;
  } closer{*game_};
  closer.enter();
  game_->changeSettings([](Settings& s) { s.confirmMessages = false; });
  game_->startWindowTimer(250);

  EXPECT_EQ(loop_->run(), 0);
  EXPECT_EQ(headless_.clock().now(), 250u);
}

TEST_F(MessageLoopTest, RunReportsAStalledGameAndAQuitMessageEndsIt) {
  EXPECT_EQ(loop_->run(), MessageLoop::kStalledExitStatus);

  headless_.post({MessageType::Quit, 7});
  EXPECT_EQ(loop_->run(), 7);
}

}  // namespace
}  // namespace vex::testing
