/*
 * Checks what happens to the current scene and the two timers when the application loses and
 * regains activation. Deactivating puts the pause scene over the current one and stops both
 * timers; activating returns to the interrupted scene and restarts them. The fixture starts the
 * timers itself, and activate() goes straight through dispatch, so its effect is complete when it
 * returns and no message has to pass through the queue.
 */
#include "player/core/tests/game_fixture.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

class PauseSceneTest : public GameFixture {
 protected:
  PauseSceneTest() {
    writeCompiled({{"start.txt", scriptOf(ScriptBuilder())}});
    startGame();
    // The two periods differ so that a test can tell whether each timer gets its own one back.
    game_->startWindowTimer(100);
    game_->startTickTimer(36);
  }

  struct ResumeCounter : Scene {
    using Scene::Scene;
    int resumed = 0;
    void onResume() override { ++resumed; }
  };

  void activate(bool active) { game_->dispatch({MessageType::ActivateApp, active ? 1u : 0u}); }
};

TEST_F(PauseSceneTest, WithPauseWhenInactiveOffNothingChanges) {
  game_->changeSettings([](Settings& s) { s.pauseWhenInactive = false; });
  activate(false);
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner());
  EXPECT_TRUE(game_->isWindowTimerRunning());
  EXPECT_TRUE(game_->tickTimer().isRunning());
}

TEST_F(PauseSceneTest, DeactivatingPausesTimersAndReactivatingResumesTheInterruptedScene) {
  ResumeCounter running{*game_};
  running.enter();
  activate(false);
  activate(false);  // a second deactivation does not enter again

  EXPECT_EQ(game_->currentScene(), &game_->pauseScene());
  // Had the second deactivation entered the pause scene again, the way back to the running scene
  // would be lost here.
  EXPECT_EQ(game_->pauseScene().previous(), &running);
  EXPECT_FALSE(game_->isWindowTimerRunning());
  EXPECT_FALSE(game_->tickTimer().isRunning());
  // Long enough for ten window timer periods and 27 ticks, so a timer left running would have
  // queued something.
  headless_.advance(1000);
  EXPECT_TRUE(headless_.messages().empty());

  headless_.leftClick();  // typed while inactive: flushed on return
  // Drops what was presented earlier, so that entry 0 below is the repaint caused by the return.
  headless_.window().clearPresented();
  activate(true);

  EXPECT_EQ(game_->currentScene(), &running);
  EXPECT_EQ(running.resumed, 1);
  EXPECT_TRUE(game_->isWindowTimerRunning());
  EXPECT_EQ(game_->windowTimerPeriod(), 100u);
  EXPECT_EQ(game_->tickTimer().period(), 36u);
  EXPECT_TRUE(headless_.messages().empty());
  ASSERT_FALSE(headless_.window().presented().empty());
  EXPECT_EQ(headless_.window().presented()[0].area, (Rect{0, 0, 640, 480}));
}

TEST_F(PauseSceneTest, ReactivatingReturnsToAMessageBoxThatWasShown) {
  game_->confirmExit();
  activate(false);
  EXPECT_FALSE(game_->isWindowTimerRunning());
  activate(true);
  EXPECT_EQ(game_->currentScene(), &game_->messageBox());
}

TEST_F(PauseSceneTest, WhilePausedInputAndTicksDoNothing) {
  activate(false);
  headless_.leftClick();
  // The tick timer is stopped, so a tick is posted by hand, like one already queued when the pause
  // began.
  headless_.post({MessageType::Tick});
  EXPECT_EQ(runUntilWait(), MessageLoop::Step::WouldWait);
  EXPECT_EQ(game_->currentScene(), &game_->pauseScene());
  EXPECT_FALSE(game_->exitStatus());
}

}  // namespace
}  // namespace vex::testing
