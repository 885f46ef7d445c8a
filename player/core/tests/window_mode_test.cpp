/*
 * Checks how full screen, the window's place and size, the menu bar and the check marks move
 * together, using a fake display that records what it is asked. Most tests describe a desktop and
 * its listed modes, build a WindowMode over them, act on it and then read the fakes and the menu.
 * The order matters, because building the WindowMode moves the window. The advice texts are
 * checked from the desktop mode alone, and the last two tests start a whole game to see the
 * question asked and answered.
 */
#include "player/core/window_mode.h"

#include "player/core/full_screen_advice.h"
#include "player/core/tests/shell_fixture.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

class WindowModeTest : public ::testing::Test {
 protected:
  // The menu begins as it is for a window, so a test can see the mark move to full screen and
  // back.
  WindowModeTest() { menu_.setChecked(menu_id::Window, true); }

  // Made once the fake display describes the desktop; init moves the window
  // to the saved place, (0, 0) at first.
  WindowMode& make() {
    // On a second call the new object is built before the old one is destroyed, and the old one
    // may still leave full screen. init() comes after both, so tests set the window's place after
    // make().
    mode_ = std::make_unique<WindowMode>(&display_, menu_);
    mode_->init(640, 480);
    return *mode_;
  }

  FakeDisplay display_;
  FakeMenuBar bar_;
  // Takes the bar's address, so the bar is declared before it.
  MenuModel menu_{&bar_};
  // Declared last and so destroyed first: its destructor may still call the display.
  std::unique_ptr<WindowMode> mode_;
};

TEST_F(WindowModeTest, FewColoursTakeTheFirstTrueColourModeListed) {
  display_.desktop = {1024, 768, 16, 60};
  // 800x600 has the wrong size, so the 32-bit mode at 75 Hz is the first that fits. The 24-bit one
  // after it is never requested.
  display_.modes = {{800, 600, 32, 60}, {640, 480, 32, 75}, {640, 480, 24, 60}, {640, 480, 16, 60}};
  ASSERT_TRUE(make().enterFullScreen());
  EXPECT_EQ(display_.requested, (std::vector<DisplayMode>{{640, 480, 32, 75}}));
}

TEST_F(WindowModeTest, TrueColourDesktopsKeepTheirDepthAndOnlyChangeTheSize) {
  for (std::int32_t depth : {24, 32}) {
    // Clears the requests of the round before. The object stays at the same address, so the
    // WindowMode still pointing to it remains valid.
    display_ = FakeDisplay{};
    display_.desktop = {1920, 1080, depth, 60};
    // The 16-bit mode has the right size and is listed first, yet it must be passed over for the
    // one with the desktop's depth.
    display_.modes = {{640, 480, 16, 60}, {640, 480, depth, 60}};
    ASSERT_TRUE(make().enterFullScreen());
    EXPECT_EQ(display_.requested, (std::vector<DisplayMode>{{640, 480, depth, 60}}));
  }
}

TEST_F(WindowModeTest, WithoutSuchAModeTheDesktopIsCoveredAndScaled) {
  // The only mode has the wrong size, so both 640x480 requests are refused before the whole
  // desktop is covered.
  display_.modes = {{1280, 1024, 32, 60}};
  ASSERT_TRUE(make().enterFullScreen());
  EXPECT_EQ(display_.requested.size(), 2u) << "the listed depth, then the current one";
  EXPECT_EQ(display_.desktopFullScreens, 1);
  EXPECT_TRUE(mode_->displayChanged());
}

TEST_F(WindowModeTest, EnteringFullScreenDetachesTheBarAndSwapsTheCheckMarks) {
  display_.modes = {{640, 480, 32, 60}};
  make();
  display_.position = {100, 50};
  ASSERT_TRUE(mode_->toggle());
  EXPECT_TRUE(mode_->fullScreen());
  EXPECT_TRUE(menu_.isChecked(menu_id::FullScreen));
  EXPECT_FALSE(menu_.isChecked(menu_id::Window));
  EXPECT_FALSE(bar_.attached);
  EXPECT_EQ(mode_->windowPosition(), (Point{100, 50})) << "full screen reports the saved place";

  // Moved away on purpose, so that the place found after the second toggle must have been
  // restored.
  display_.position = {0, 0};
  ASSERT_TRUE(mode_->toggle());
  EXPECT_FALSE(mode_->fullScreen());
  EXPECT_EQ(display_.leaves, 1);
  EXPECT_TRUE(menu_.isChecked(menu_id::Window));
  EXPECT_FALSE(menu_.isChecked(menu_id::FullScreen));
  EXPECT_TRUE(bar_.attached);
  EXPECT_EQ(display_.position, (Point{100, 50}));
}

TEST_F(WindowModeTest, AFailedSwitchLeavesTheWindowAsItWas) {
  // No modes are listed either, so every way into full screen fails.
  display_.desktopFullScreenWorks = false;
  make();
  display_.position = {30, 40};
  EXPECT_FALSE(mode_->toggle());
  EXPECT_FALSE(mode_->fullScreen());
  EXPECT_TRUE(menu_.isChecked(menu_id::Window));
  EXPECT_FALSE(menu_.isChecked(menu_id::FullScreen));
  EXPECT_TRUE(bar_.attached);
  EXPECT_EQ(display_.position, (Point{30, 40}));
  EXPECT_FALSE(mode_->displayChanged());
}

TEST_F(WindowModeTest, SavedPositionBeyondTheDesktopBecomesZeroButNegativeStays) {
  display_.desktop = {1024, 768, 32, 60};
  display_.modes = {{640, 480, 32, 60}};
  const struct {
    Point window;
    Point saved;
  } cases[] = {{{1030, 700}, {0, 700}}, {{500, 770}, {500, 0}}, {{-20, -5}, {-20, -5}}};
  for (const auto& c : cases) {
    make();
    display_.position = c.window;
    mode_->enterFullScreen();
    EXPECT_EQ(mode_->savedPosition(), packPosition(c.saved.x, c.saved.y)) << c.window.x << "," << c.window.y;
  }
}

TEST_F(WindowModeTest, TheBarFollowsThePointerOnlyInFullScreen) {
  display_.modes = {{640, 480, 32, 60}};
  make().pointerMoved(5);
  EXPECT_TRUE(bar_.attached);
  mode_->enterFullScreen();
  // In full screen 0 attaches the bar and 1 already detaches it, whereas the 5 given in the window
  // changed nothing.
  mode_->pointerMoved(0);
  EXPECT_TRUE(bar_.attached);
  EXPECT_FALSE(mode_->showMenuBar()) << "already shown";
  mode_->pointerMoved(1);
  EXPECT_FALSE(bar_.attached);
}

TEST_F(WindowModeTest, DestructionRestoresAChangedDisplay) {
  display_.modes = {{640, 480, 32, 60}};
  make().enterFullScreen();
  // Leaving full screen is the destructor's task here, as nothing else asks for it.
  mode_.reset();
  EXPECT_EQ(display_.leaves, 1);
  EXPECT_FALSE(display_.inFullScreen);
}

TEST_F(WindowModeTest, TheWindowSizesThatFitTheDesktopWithTheFrameAndTheBar) {
  // The fake's largest window is the desktop less 1 pixel in width and 21 in height. For 1280x1024
  // that is 1279x1003, one pixel too narrow for 1280x960. At 3840x2160 a fourth size, 2560x1920,
  // would fit too, but the count stops at 3.
  const struct {
    DisplayMode desktop;
    int sizes;
  } cases[] = {
      {{1280, 1024, 32, 60}, 1},  // ×2 would be as wide as the desktop
      {{1920, 1080, 32, 60}, 2},
      {{1600, 980, 32, 60}, 1},   // ×2 with its bar would be as tall
      {{2560, 1440, 32, 60}, 2},
      {{3840, 2160, 32, 60}, 3},
      {{7680, 4320, 32, 60}, 3},
  };
  for (const auto& c : cases) {
    display_.desktop = c.desktop;
    EXPECT_EQ(WindowMode::windowSizesThatFit(&display_, {640, 480}), c.sizes) << c.desktop.width;
  }
  // Without a display the answer is the single normal size.
  EXPECT_EQ(WindowMode::windowSizesThatFit(nullptr, {640, 480}), 1);
}

TEST_F(WindowModeTest, AWindowSizeResizesTheWindowAndItsCheckMarkFollowsTheSize) {
  // A menu of its own, made with three window sizes, so that all three marks can be tested.
  MenuModel menu(&bar_, 3);
  WindowMode mode(&display_, menu);
  mode.init(640, 480);
  mode.setWindowScale(2);
  EXPECT_EQ(display_.area, (Size{1280, 960}));
  EXPECT_TRUE(menu.isChecked(menu_id::WindowSize2));
  const struct {
    Size area;
    std::uint16_t checked;  // 0: none
  } cases[] = {{{1920, 1440}, menu_id::WindowSize3}, {{1000, 750}, 0}, {{1280, 961}, 0}, {{640, 480}, menu_id::WindowSize1}};
  for (const auto& c : cases) {
    mode.windowAreaChanged(c.area);
    for (int scale = 1; scale <= 3; ++scale) {
      const std::uint16_t id = MenuModel::windowSizeId(scale);
      // No menu id is 0, so a case with 0 expects every mark to be off.
      EXPECT_EQ(menu.isChecked(id), id == c.checked) << c.area.width << "x" << c.area.height << " ×" << scale;
    }
  }
}

TEST_F(WindowModeTest, AWindowSizeChosenInFullScreenReturnsToTheWindowAtThatSize) {
  display_.modes = {{640, 480, 32, 60}};
  make().enterFullScreen();
  mode_->setWindowScale(2);
  EXPECT_FALSE(mode_->fullScreen());
  EXPECT_EQ(display_.leaves, 1);
  EXPECT_EQ(mode_->windowArea(), (Size{1280, 960}));
}

TEST(FullScreenAdviceTest, AsksWhenTheWindowDoesNotFitOrColoursAreFew) {
  const std::string tooSmall =
      cp932("この設定ではウィンドウの一部が表示されません。\nフルスクリーンモードでプレイしますか？");
  const std::string fewColours =
      cp932("この設定では色が正しく表示されません。\nフルスクリーンモードでプレイしますか？");
  const std::string both = cp932(
      "この設定ではウィンドウの一部が表示されません。\nまた、色も正しく表示されません。\n"
      "フルスクリーンモードでプレイしますか？");
  // The desktop must be larger than the picture both ways: 640x480 and 800x480 are too small,
  // 641x481 is enough. 16 bits count as few colours, 24 do not.
  const struct {
    DisplayMode desktop;
    std::string text;
  } cases[] = {
      {{640, 480, 24, 60}, tooSmall},  // cannot fit, even at 24 bits
      {{800, 480, 32, 60}, tooSmall}, {{1024, 768, 16, 60}, fewColours}, {{640, 480, 16, 60}, both},
      {{1024, 768, 24, 60}, ""},      {{641, 481, 32, 60}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullScreenAdvice::textFor(c.desktop, 640, 480), c.text)
        << c.desktop.width << "x" << c.desktop.height << "x" << c.desktop.bitsPerPixel;
  }
  EXPECT_EQ(FullScreenAdvice::title(), cp932("おおっと"));
}

class AdviceAtStartTest : public ShellFixture {};

TEST_F(AdviceAtStartTest, ASmallDesktopGetsTheQuestionWhoseDefaultIsNo) {
  display_.desktop = {640, 480, 24, 60};
  // The mode is listed so that a yes can really switch.
  display_.modes = {{640, 480, 24, 60}};
  startShell();
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("おおっと"));
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_TRUE(game_->windowMode().fullScreen()) << "yes switches to full screen";
}

TEST_F(AdviceAtStartTest, WithConfirmationsOffTheDefaultAnswerKeepsTheWindow) {
  display_.desktop = {640, 480, 24, 60};
  // Full screen would work here too, so staying in the window is due to the answer and not to a
  // failed switch.
  display_.modes = {{640, 480, 24, 60}};
  startShell();
  game_->changeSettings([](Settings& s) { s.confirmMessages = false; });
  game_->adviseFullScreen();
  EXPECT_FALSE(game_->windowMode().fullScreen());
}

}  // namespace
}  // namespace vex::testing
