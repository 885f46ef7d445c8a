// A loaded game comes on the screen through a crossfade, then plays on.

#include "player/core/tests/play_records_fixture.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

class LoadTransitionSceneTest : public PlayRecordsFixture {
 protected:
  // Saves the first page, goes on to the second and loads the first with
  // screen effects on.
  void loadTheFirstPageFromTheSecond() {
    startQuickly();
    game_->records().saveToSlot(3);
    nextPage();
    game_->changeSettings([](Settings& s) { s.screenEffects = true; });
    media_.clearCommands();
    game_->records().loadFromSlot(3);
  }
  bool fading() const { return game_->currentScene() == &game_->loadTransitionScene(); }
};

TEST_F(LoadTransitionSceneTest, CrossfadesInSixteenStepsThenPlaysTheLoadedPageWithItsMusic) {
  loadTheFirstPageFromTheSecond();
  ASSERT_TRUE(fading());
  EXPECT_EQ(game_->windowTimerPeriod(), LoadTransitionScene::kStepPeriodMs);
  EXPECT_EQ(game_->midiPlayer().fileName(), "town.mid") << "the music has not changed yet";
  EXPECT_TRUE(media_.commands().empty());

  advance(33);
  EXPECT_EQ(windowPixel(), grey(kSecondGrey));  // progress 0
  for (int tick = 2; tick <= 9; ++tick) advance(33);
  EXPECT_EQ(windowPixel(), grey(0x5F));  // progress 128: halfway from 0x80 to 0x40
  for (int tick = 10; tick <= 16; ++tick) advance(33);
  EXPECT_TRUE(fading());
  advance(33);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(), grey(kFirstGrey));
  EXPECT_FALSE(game_->isWindowTimerRunning());
  EXPECT_FALSE(media_.commands().empty()) << "the loaded music starts again";

  runUntilWait();
  EXPECT_TRUE(waitsForAClick());
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("一頁目。"));
}

TEST_F(LoadTransitionSceneTest, AClickShowsTheLoadedPictureAtOnceAndKeysDoNot) {
  loadTheFirstPageFromTheSecond();
  advance(33 * 4);
  headless_.pressKey(vk::Control);
  headless_.releaseKey(vk::Control);
  deliverMessages();
  EXPECT_TRUE(fading());
  headless_.rightClick();
  deliverMessages();
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(), grey(kFirstGrey));
}

}  // namespace
}  // namespace vex::testing
