/*
 * Checks how the fades of show_image and clear_image proceed and end, by reading pixels of the
 * headless window. The fixture prepares a grey picture and a script that loads and shows it;
 * startShow makes the game and show starts it, so a test can change settings in between. Tests
 * move the clock themselves, which lets them compute the pixel expected at a given tick or idle
 * call. Parameterized tests cover the input that ends a fade and the conditions under which no
 * fade runs.
 */
#include "player/script/image_show_scene.h"

#include "player/platform/virtual_key.h"
#include "player/script/tests/script_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vex::testing {
namespace {

constexpr std::uint32_t kGrey = 0xC8C8C8;  // 200 in every channel

// A grey picture over the black display: `show_image` fades it in from black.
class ImageShowSceneTest : public ScriptFixture {
 protected:
  void startShow(bool confirmMessages = true) {
    writeFile("grey.bmp", greyBmp(640, 480, 200));
    ScriptBuilder builder;
    builder.stringOp(Opcode::LoadImage, "grey.bmp");
    builder.op(Opcode::ShowImage);
    writeCompiled({{"start.txt", scriptOf(builder)}});
    makeGame(confirmMessages);
  }
  // Starts the game and runs load_image and show_image.
  void show() {
    game_->start();
    runInstructions(2);
  }
  bool showing() const { return game_->currentScene() == &game_->imageShowScene(); }
  std::uint32_t windowPixel(std::int32_t x, std::int32_t y) { return headless_.window().pixel(x, y); }
  // Grey pixels among the first 4 x 4 cell of the window.
  int greyInFirstCell() {
    // Counts exact matches with kGrey, so a partly blended pixel does not count and only a
    // finished cell gives 16.
    int count = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) count += windowPixel(x, y) == kGrey;
    return count;
  }
};

TEST_F(ImageShowSceneTest, FixedStepsDrawSixteenFramesOnTheWindowTimerAndFinishOnTheSeventeenth) {
  startShow();
  show();
  ASSERT_TRUE(showing());
  EXPECT_EQ(game_->windowTimerPeriod(), ImageShowScene::kStepPeriodMs);
  advance(32);
  EXPECT_EQ(game_->imageShowScene().effect()->progress(), 0u);  // no tick yet

  const std::uint32_t before = presentedCount();
  // Completes the first period of 33 ms. Tick n draws progress 16 * (n - 1): 0 at the first, 128
  // at the ninth and 240 at the sixteenth, where 200 * 240 / 256 is cut to 187.
  advance(1);
  EXPECT_EQ(windowPixel(320, 240), 0u);  // progress 0: still black
  for (int tick = 2; tick <= 9; ++tick) advance(33);
  EXPECT_EQ(windowPixel(320, 240), 0x646464u);  // progress 128: half of 200
  for (int tick = 10; tick <= 16; ++tick) advance(33);
  EXPECT_EQ(presentedCount(), before + 16);
  EXPECT_TRUE(showing());
  EXPECT_EQ(windowPixel(320, 240), 0xBBBBBBu);  // progress 240: 187

  // The progress would now be 256, the whole picture, so the scene ends and the runner is current
  // again.
  advance(33);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(320, 240), kGrey);
  EXPECT_FALSE(game_->isWindowTimerRunning());
}

TEST_F(ImageShowSceneTest, TheSimpleRendererRevealsPatternPositionsInsteadOfBlending) {
  startShow();
  game_->changeSettings([](Settings& s) { s.transitionRenderer = true; });
  show();
  advance(33);
  // Pixels turn fully grey one position at a time instead of all growing lighter together. The
  // fifteenth tick completes the cell, two ticks sooner than the blended fade.
  EXPECT_EQ(greyInFirstCell(), 2);
  for (int tick = 2; tick <= 14; ++tick) advance(33);
  EXPECT_EQ(greyInFirstCell(), 14);
  EXPECT_TRUE(showing());
  advance(33);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(greyInFirstCell(), 16);
}

TEST_F(ImageShowSceneTest, TimedSteppingTakesTheProgressFromTheElapsedTimeInIdleCalls) {
  startShow();
  game_->changeSettings([](Settings& s) { s.transitionStepping = true; });
  game_->changeSettings([](Settings& s) { s.transitionTime = 500; });
  show();
  EXPECT_FALSE(game_->isWindowTimerRunning());
  // Half of the 500 ms gives progress 250 * 256 / 500 = 128, the same grey as the ninth tick of
  // the fixed steps.
  headless_.advance(250);
  EXPECT_EQ(loop_->runOnce(), MessageLoop::Step::Idled);
  EXPECT_EQ(windowPixel(320, 240), 0x646464u);
  headless_.advance(200);
  loop_->runOnce();
  EXPECT_TRUE(showing());  // progress 230 is still drawn
  // The total is now 501 ms, past the transition time, so this idle call ends the scene with the
  // full picture.
  headless_.advance(51);
  loop_->runOnce();
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(320, 240), kGrey);
}

struct CutShort {
  const char* name;
  void (*send)(HeadlessPlatform&);
  // Whether the input ends the fade; where false, the fade must still be running afterwards.
  bool completes;
};

class ImageShowInputTest : public ImageShowSceneTest, public ::testing::WithParamInterface<CutShort> {};

TEST_P(ImageShowInputTest, ClicksAndControlShowTheFinalPictureAtOnce) {
  startShow();
  show();
  // Three periods bring the progress to 32 at most, a grey of 25, so a pixel of kGrey after the
  // input can only come from ending the fade early.
  advance(33 * 3);
  GetParam().send(headless_);
  deliverMessages();
  EXPECT_EQ(runnerIsCurrent(), GetParam().completes);
  EXPECT_EQ(windowPixel(320, 240) == kGrey, GetParam().completes);
}

INSTANTIATE_TEST_SUITE_P(
    Input, ImageShowInputTest,
    ::testing::Values(CutShort{"LeftClick", [](HeadlessPlatform& p) { p.leftClick(); }, true},
                      CutShort{"RightClick", [](HeadlessPlatform& p) { p.rightClick(); }, true},
                      CutShort{"Control", [](HeadlessPlatform& p) { p.pressKey(vk::Control); }, true},
                      CutShort{"Space", [](HeadlessPlatform& p) { p.pressKey(vk::Space); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct AtOnce {
  const char* name;
  bool screenEffects;
  int skipState;
};

class ImageShowAtOnceTest : public ImageShowSceneTest, public ::testing::WithParamInterface<AtOnce> {};

TEST_P(ImageShowAtOnceTest, ShowsThePictureAtOnceAndStillCountsTheUnit) {
  startShow();
  game_->start();
  game_->changeSettings([&](Settings& s) { s.screenEffects = GetParam().screenEffects; });
  // decideSkip passes a read unit in every skip state but Off, so the skipping case relies on unit
  // 1 being read.
  markRead({1});
  game_->setSkipState(SkipState(GetParam().skipState));
  runInstructions(2);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_FALSE(game_->isWindowTimerRunning());
  EXPECT_EQ(windowPixel(0, 0), kGrey);
  // Two instructions ran but one unit was counted: show_image counts one even when it leaves out
  // the fade, load_image does not.
  EXPECT_EQ(runner().unitCounter(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageShowAtOnceTest,
                         ::testing::Values(AtOnce{"EffectsOff", false, 0}, AtOnce{"Skipping", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageShowSceneTest, ClearImageFadesToBlackAndLeavesTheComposedPictureBlack) {
  writeFile("grey.bmp", greyBmp(640, 480, 200));
  ScriptBuilder builder;
  builder.stringOp(Opcode::LoadImage, "grey.bmp");
  builder.op(Opcode::ShowImage);
  builder.op(Opcode::ClearImage);
  startScript(builder);
  runInstructions(2);
  // The click ends the fade-in at once, so clear_image starts from the full grey picture.
  headless_.leftClick();
  deliverMessages();
  EXPECT_EQ(game_->images().shownPictureName(), "grey.bmp");

  runInstructions(1);
  EXPECT_TRUE(showing());
  // The name is dropped as soon as the fade out starts, not when it ends.
  EXPECT_EQ(game_->images().shownPictureName(), "");
  for (int tick = 1; tick <= 9; ++tick) advance(33);
  EXPECT_EQ(windowPixel(320, 240), 0x646464u);  // progress 128 of the fade out
  for (int tick = 10; tick <= 17; ++tick) advance(33);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(320, 240), 0u);
  EXPECT_EQ(*game_->imageScreen().pixelAddress(320, 240), 0);
  // The picture under the message window has changed, and the window is left marked for
  // rebuilding.
  EXPECT_TRUE(game_->messageWindow().needsRebuild());
}

TEST_F(ImageShowSceneTest, APictureStoredUnderTheRawShiftJisBytesOfItsNameIsShown) {
  // As an archive unpacked without converting its names leaves the file.
  const std::string sunset = Cp932Text("夕焼け.BMP").str();
  writeFile(sunset, greyBmp(640, 480, 200));
  ScriptBuilder builder;
  // The script asks for .bmp while the file ends in .BMP, so the lookup has to ignore ASCII case
  // as well. A picture that is not found comes out black, so the grey pixel at the end proves that
  // the file was read.
  builder.stringOp(Opcode::LoadImage, Cp932Text("夕焼け.bmp").str());
  builder.op(Opcode::ShowImage);
  startScript(builder);
  runInstructions(2);
  for (int tick = 1; tick <= 17; ++tick) advance(33);
  EXPECT_TRUE(runnerIsCurrent());
  EXPECT_EQ(windowPixel(320, 240), kGrey);
}

}  // namespace
}  // namespace vex::testing
