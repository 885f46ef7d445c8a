// Going back to the beginning: the picture fades out to black, then the
// first script plays again with the sounds stopped and the settings kept.

#include "player/core/tests/play_records_fixture.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

class RestartTransitionSceneTest : public PlayRecordsFixture {
 protected:
  // Plays to the second page with screen effects on and skipping of read
  // text switched on, then goes back to the beginning.
  void returnToStartFromTheSecondPage() {
    startQuickly();
    nextPage();
    // The effects come on only now, after the pages have played; with them off, enter() would go
    // straight to the runner without a fade.
    game_->changeSettings([](Settings& s) {
      s.screenEffects = true;
      s.messageSpeed = MessageSpeed::Fast;
    });
    game_->restartTransitionScene().enter();
  }
  // Compares addresses: the game hands out the same scene object each time.
  bool fading() const { return game_->currentScene() == &game_->restartTransitionScene(); }
};

TEST_F(RestartTransitionSceneTest, FadesToBlackInSixteenStepsThenPlaysTheFirstPageAgain) {
  returnToStartFromTheSecondPage();
  ASSERT_TRUE(fading());
  EXPECT_EQ(game_->windowTimerPeriod(), RestartTransitionScene::kStepPeriodMs);
  EXPECT_EQ(game_->midiPlayer().fileName(), "town.mid") << "the music plays on while the screen fades";

  // Progress grows by 16 a tick, from 0 on the first: tick 9 gives 8 × 16 = 128, tick 16 gives 240
  // and still fades, and tick 17 reaches 256 and hands over to the runner.
  advance(33);
  EXPECT_EQ(windowPixel(), grey(kSecondGrey));  // progress 0
  for (int tick = 2; tick <= 9; ++tick) advance(33);
  // Half way to black, 0x80 becomes 0x40.
  EXPECT_EQ(windowPixel(), grey(kSecondGrey / 2));  // progress 128
  for (int tick = 10; tick <= 16; ++tick) advance(33);
  EXPECT_TRUE(fading());
  advance(33);
  EXPECT_TRUE(runnerIsCurrent());
  // Still black, because the runner stands at the very start of the first script and has not yet
  // shown a picture.
  EXPECT_EQ(windowPixel(), 0u);
  EXPECT_FALSE(game_->isWindowTimerRunning());
  EXPECT_TRUE(game_->midiPlayer().fileName().empty());
  EXPECT_EQ(runner().scriptIndex(), 0);
  EXPECT_EQ(runner().pc(), 0u);
  EXPECT_TRUE(game_->images().shownPictureName().empty());
  EXPECT_TRUE(game_->messageWindow().pageText().view().empty());
  EXPECT_EQ(game_->backlogScene().filledPages(), 0);
  EXPECT_EQ(game_->settings().messageSpeed, MessageSpeed::Fast);

  // Changed only after the check above that Fast outlived the restart.
  game_->changeSettings([](Settings& s) {
    s.messageSpeed = MessageSpeed::NoWait;
    s.screenEffects = false;
  });
  runUntilWait();
  EXPECT_TRUE(waitsForAClick());
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("一頁目。"));
  EXPECT_EQ(game_->midiPlayer().fileName(), "town.mid") << "the first script's music";
}

TEST_F(RestartTransitionSceneTest, AClickEndsTheFadeAtOnceAndKeysDoNot) {
  returnToStartFromTheSecondPage();
  // Four periods, far from the seventeen ticks a whole fade takes, so only input can end it here.
  advance(33 * 4);
  headless_.pressKey(vk::Control);
  headless_.releaseKey(vk::Control);
  deliverMessages();
  EXPECT_TRUE(fading());
  headless_.leftClick();
  deliverMessages();
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(), 0u);
}

TEST_F(RestartTransitionSceneTest, WithoutScreenEffectsTheGameStartsAgainAtOnce) {
  startQuickly();
  nextPage();
  // Entered directly, not through the fixture's helper, which would switch the effects on.
  game_->restartTransitionScene().enter();
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(), 0u);
  EXPECT_EQ(runner().pc(), 0u);
}

TEST_F(RestartTransitionSceneTest, TheSystemMenusReturnToTheBeginningLeadsHere) {
  startQuickly(true);
  nextPage();
  game_->changeSettings([](Settings& s) { s.autoSkipRead = true; });
  headless_.rightClick();
  deliverMessages();
  ASSERT_EQ(game_->currentScene(), &game_->systemMenuScene());
  // The command does not restart anything yet; it opens a message box, and the restart waits for
  // the first button.
  game_->systemMenuScene().onCommand(SystemMenuScene::ReturnToStart, 3);
  ASSERT_EQ(game_->currentScene(), &game_->messageBox());
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_TRUE(runnerIsCurrent()) << "effects are off: at once";
  EXPECT_EQ(runner().pc(), 0u);
  // Unlike the message speed, which the restart keeps, this setting is cleared.
  EXPECT_FALSE(game_->settings().autoSkipRead) << "going back stops skipping";
}

}  // namespace
}  // namespace vex::testing
