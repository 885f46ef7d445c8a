/*
 * Sends menu commands and window messages to a running game and checks what comes of them: the
 * setting or state, the item's check mark, and the calls that reach a recording scene. The shell
 * is started in the fixture constructors, so a test body begins with the menu built and the
 * default settings in force. The scene's call list grows through a whole test and is not reset
 * between commands, so an expectation on it covers everything sent so far, in order. The reading
 * aid tests use a fixture of their own, because the switches have to be in place before the shell
 * starts.
 */
#include "player/core/menu_commands.h"

#include "player/core/menu_model.h"
#include "player/core/tests/shell_fixture.h"
#include "player/platform/reading_aid_switches.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

using Strings = std::vector<std::string>;

class MenuCommandsTest : public ShellFixture {
 protected:
  MenuCommandsTest() { startShell(); }
};

TEST_F(MenuCommandsTest, StartUpChecksTheDefaults) {
  EXPECT_TRUE(checked(menu_id::Window));
  EXPECT_FALSE(checked(menu_id::FullScreen));
  EXPECT_TRUE(checked(menu_id::SpeedNormal));
  EXPECT_TRUE(checked(menu_id::ScreenEffects));
  // Both skipping settings start off here, so excluding each other does not mean that one of them
  // has to be on.
  for (std::uint16_t id :
       {menu_id::SpeedFast, menu_id::SpeedSlow, menu_id::SpeedNoWait, menu_id::Antialias, menu_id::HideMessages,
        menu_id::ContinueAfterChoice, menu_id::AutoSkipRead, menu_id::SkipUnread}) {
    EXPECT_FALSE(checked(id)) << id;
  }
}

TEST_F(MenuCommandsTest, SpeedItemsCheckOnlyTheChosenSpeed) {
  // The normal speed comes last because it is already chosen at start-up; placed first, its
  // command would change nothing and prove nothing.
  const struct {
    std::uint16_t id;
    std::uint8_t speed;
  } cases[] = {
      {menu_id::SpeedFast, 12}, {menu_id::SpeedSlow, 96}, {menu_id::SpeedNoWait, 0}, {menu_id::SpeedNormal, 36}};
  const std::uint16_t speedItems[] = {menu_id::SpeedFast, menu_id::SpeedNormal, menu_id::SpeedSlow,
                                      menu_id::SpeedNoWait};
  for (const auto& c : cases) {
    command(c.id);
    EXPECT_EQ(game_->settings().messageSpeed, MessageSpeed(c.speed));
    // All four items are looked at after each command, so a mark left behind on the previous speed
    // fails as surely as a missing new one.
    for (std::uint16_t item : speedItems) EXPECT_EQ(checked(item), item == c.id) << c.id << " " << item;
  }
  // A speed the menu does not offer leaves all four unchecked.
  game_->changeSettings([&](Settings& s) { s.messageSpeed = MessageSpeed(50); });
  for (std::uint16_t item : speedItems) EXPECT_FALSE(checked(item));
  // Five changes were made but four calls are expected: the menu commands tell the scene, while
  // the direct changeSettings above adds no call.
  EXPECT_EQ(scene_->calls, Strings(4, "settingsChanged"));
}

// Antialias starts off and the screen effects start on, so one flip is tested in each direction
// before antialias is flipped back.
TEST_F(MenuCommandsTest, TogglesFlipTheSettingAndItsCheckMark) {
  command(menu_id::Antialias);
  command(menu_id::ScreenEffects);
  command(menu_id::ContinueAfterChoice);
  EXPECT_TRUE(game_->settings().antialias);
  EXPECT_FALSE(game_->settings().screenEffects);
  EXPECT_TRUE(game_->settings().continueAfterChoice);
  EXPECT_TRUE(checked(menu_id::Antialias));
  EXPECT_FALSE(checked(menu_id::ScreenEffects));
  EXPECT_TRUE(checked(menu_id::ContinueAfterChoice));
  command(menu_id::Antialias);
  EXPECT_FALSE(checked(menu_id::Antialias));
  EXPECT_EQ(scene_->calls.size(), 4u);
}

TEST_F(MenuCommandsTest, AutoSkipReadAndSkipUnreadExcludeEachOther) {
  command(menu_id::SkipUnread);
  EXPECT_TRUE(game_->settings().skipUnread);
  EXPECT_TRUE(checked(menu_id::SkipUnread));

  command(menu_id::AutoSkipRead);
  EXPECT_TRUE(game_->settings().autoSkipRead);
  EXPECT_TRUE(checked(menu_id::AutoSkipRead));
  EXPECT_FALSE(game_->settings().skipUnread);
  EXPECT_FALSE(checked(menu_id::SkipUnread));

  // Skipping is set running while autoSkipRead is still on, so that the next command has something
  // to stop when it clears that setting.
  game_->setSkipState(SkipState::ReadOnly);
  command(menu_id::SkipUnread);
  EXPECT_TRUE(checked(menu_id::SkipUnread));
  EXPECT_FALSE(game_->settings().autoSkipRead);
  EXPECT_FALSE(checked(menu_id::AutoSkipRead));
  EXPECT_EQ(game_->skipState(), SkipState::Off) << "switching automatic skipping off stops skipping";

  // Choosing a checked item again clears it, so the item is a toggle and not a choice between two
  // modes.
  command(menu_id::SkipUnread);
  EXPECT_FALSE(game_->settings().skipUnread);
  EXPECT_FALSE(checked(menu_id::SkipUnread));
}

TEST_F(MenuCommandsTest, SkipToChoiceStartsSkippingAtOnce) {
  command(menu_id::SkipToChoice);
  EXPECT_EQ(game_->skipState(), SkipState::ToChoice);
  // The scene gets a key press and no settingsChanged, since starting to skip alters the skip
  // state but no setting.
  EXPECT_EQ(scene_->calls, Strings{"keyDown 17 0,0"});
}

TEST_F(MenuCommandsTest, HideMessagesTellsSkippingOnlyWhileSkippingToAChoice) {
  command(menu_id::HideMessages);
  EXPECT_TRUE(game_->settings().hideMessages);
  EXPECT_TRUE(checked(menu_id::HideMessages));
  EXPECT_EQ(scene_->calls, Strings{"settingsChanged"});

  game_->setSkipState(SkipState::ToChoice);
  command(menu_id::HideMessages);
  EXPECT_FALSE(game_->settings().hideMessages);
  // The first entry is left from the command before. The second command adds two calls, and their
  // order counts: the scene hears of the changed setting first and gets the key press after it.
  EXPECT_EQ(scene_->calls, (Strings{"settingsChanged", "settingsChanged", "keyDown 17 0,0"}));
}

TEST_F(MenuCommandsTest, ScreenModeItemsActOnlyInTheOtherMode) {
  display_.modes = {{640, 480, 32, 60}};
  command(menu_id::Window);
  EXPECT_FALSE(game_->windowMode().fullScreen());
  // Choosing the mode already in force must not reach the display at all, so the request list
  // stays empty.
  EXPECT_TRUE(display_.requested.empty());

  command(menu_id::FullScreen);
  EXPECT_TRUE(game_->windowMode().fullScreen());
  command(menu_id::FullScreen);
  EXPECT_TRUE(game_->windowMode().fullScreen());
  // A full screen command that acted as a toggle would have left full screen on its second use and
  // counted one here.
  EXPECT_EQ(display_.leaves, 0);

  command(menu_id::Window);
  EXPECT_FALSE(game_->windowMode().fullScreen());
  EXPECT_EQ(display_.leaves, 1);

  command(menu_id::ToggleWindowMode);
  EXPECT_TRUE(game_->windowMode().fullScreen());
  command(menu_id::ToggleWindowMode);
  EXPECT_FALSE(game_->windowMode().fullScreen());
}

TEST_F(MenuCommandsTest, WindowSizesSetTheWindowAndASizeMessageMovesTheCheckMark) {
  EXPECT_TRUE(checked(menu_id::WindowSize1));
  // 1000 × 750 is not the 640 × 480 of the first size, so the mark goes out although no other size
  // was chosen: it follows the real window and not the last command.
  game_->dispatch({MessageType::Size, 0, packSize({1000, 750})});
  EXPECT_FALSE(checked(menu_id::WindowSize1));
  // Twice 640 × 480 is 1280 × 960, which already takes the whole desktop width and leaves none for
  // a window frame.
  EXPECT_EQ(game_->menu().find(menu_id::WindowSize2), nullptr) << "×2 does not fit the 1280 × 1024 desktop";
  command(menu_id::WindowSize1);
  EXPECT_EQ(display_.area, (Size{640, 480}));
  EXPECT_TRUE(checked(menu_id::WindowSize1));
  EXPECT_TRUE(scene_->calls.empty()) << "no scene hears of it";
}

TEST_F(MenuCommandsTest, AMaximiseRequestSwitchesToFullScreenInstead) {
  display_.modes = {{640, 480, 32, 60}};
  game_->dispatch({MessageType::SysCommand, kSysCommandMaximize, 0});
  EXPECT_TRUE(game_->windowMode().fullScreen());
  game_->dispatch({MessageType::SysCommand, kSysCommandMaximize, 0});
  EXPECT_TRUE(game_->windowMode().fullScreen()) << "a second request does not leave full screen";
  game_->dispatch({MessageType::SysCommand, 0xF020, 0});  // minimise: not the Game's
  EXPECT_EQ(scene_->calls, (Strings{"settingsChanged", "settingsChanged"}));
}

TEST_F(MenuCommandsTest, ExitAsksTheCurrentScene) {
  command(menu_id::Exit);
  EXPECT_EQ(scene_->calls, Strings{"close"});
}

TEST_F(MenuCommandsTest, RestartAsksFirstExceptInTheSystemSettings) {
  game_->systemSettingsScene().enter();
  command(menu_id::Restart);
  EXPECT_TRUE(boxes_.boxes.empty());
  EXPECT_EQ(game_->currentScene(), &game_->systemSettingsScene());

  // Making the recording scene current is the only difference from the first half; the same
  // command now has to ask.
  scene_->enter();
  command(menu_id::Restart);
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("再起動確認"));
  EXPECT_EQ(boxes_.boxes[0].text, cp932("ゲームを再起動しますか？"));
  // The question is a scene itself and takes over as the current one, so the restart waits for its
  // answer.
  EXPECT_EQ(game_->currentScene(), &game_->messageBox());
}

// Two reading aids, both on at first.
class TwoReadingAids : public ReadingAidSwitches {
 public:
  std::size_t count() const override { return 2; }
  std::string label(std::size_t aid) const override { return aid == 0 ? "一(&1)" : "二(&2)"; }
  // The index is not checked, so it has to be below count().
  bool isOn(std::size_t aid) const override { return on[aid]; }
  void setOn(std::size_t aid, bool value) override { on[aid] = value; }
  bool on[2] = {true, true};
};

class ReadingAidCommandsTest : public ShellFixture {
 protected:
  ReadingAidCommandsTest() {
    // The switches go in before startShell because a menu model takes its reading aids when it is
    // constructed.
    headless_.setReadingAids(&aids_);
    startShell();
  }
  TwoReadingAids aids_;
};

TEST_F(ReadingAidCommandsTest, EachSwitchTurnsItsAidOffAndOnAndItsCheckMarkFollows) {
  // Switch ids run on from FirstReadingAid, so the id less that base is the aid's index: here 1,
  // the second aid.
  const std::uint16_t second = menu_id::FirstReadingAid + 1;
  EXPECT_TRUE(checked(menu_id::FirstReadingAid));
  EXPECT_TRUE(checked(second));
  command(second);
  EXPECT_TRUE(aids_.on[0]);
  EXPECT_FALSE(aids_.on[1]);
  EXPECT_FALSE(checked(second));
  command(second);
  EXPECT_TRUE(aids_.on[1]);
  EXPECT_TRUE(checked(second));
  // A switch the run does not have does nothing.
  command(menu_id::FirstReadingAid + 2);
  // The id above gives index 2, one past the last of the two aids, so it must be dropped before it
  // reaches setOn.
  EXPECT_TRUE(aids_.on[0] && aids_.on[1]);
}

// Empty is an item on the bar without an action, while 40014 belongs to no item; neither may reach
// the scene or open a box.
TEST_F(MenuCommandsTest, UnknownAndEmptyItemsDoNothing) {
  command(menu_id::Empty);
  command(40014);
  EXPECT_TRUE(scene_->calls.empty());
  EXPECT_TRUE(boxes_.boxes.empty());
}

}  // namespace
}  // namespace vex::testing
