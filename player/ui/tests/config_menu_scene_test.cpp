/*
 * Tests the config menu in three layers. The ConfigPage tests work on the page value alone,
 * without a scene. The ConfigMenuTest cases open the menu over a click wait in a running game,
 * send it clicks and keys, and read the result back from the flags of its option rows, the screen
 * and the settings. The last fixture gives the game a fake display to see when a mode switch is
 * requested. Expected selections are arrays with one option place per group, in the order of the
 * page's groups.
 */
#include "player/ui/config_menu_scene.h"

#include "player/core/menu_model.h"
#include "player/core/tests/shell_fixture.h"
#include "player/graphics/glyphs/text_style.h"
#include "player/persist/settings_file.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"
#include "player/ui/tests/menu_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace vex {
namespace {

using Page = ConfigPage;
using Selection = std::array<int, Page::kGroupCount>;

TEST(ConfigPageTest, ShowsTheSettingsAndTheModeAndAppliesThemBack) {
  struct Case {
    const char* name;
    void (*change)(Settings&);
    bool fullScreen;
    Selection shown;
  };
  // Each array starts with the screen mode, where 0 is full screen and 1 is the window, and the
  // third number is the message speed: 1 for normal, 3 for no wait.
  const Case cases[] = {
      {"factory", [](Settings&) {}, false, {1, 0, 1, 0, 0, 1, 1, 1, 1, 0}},
      {"everything changed",
       [](Settings& s) {
         s.screenEffects = false;
         s.messageSpeed = MessageSpeed::NoWait;
         s.fontFace = TextStyle::gothicFace();
         s.fontDecoration = 2;
         s.antialias = true;
         s.continueAfterChoice = true;
         // skipUnread is left out here because the page lets only one of the two skip rows be on;
         // the next case covers it.
         s.autoSkipRead = true;
         s.hideMessages = true;
       },
       true,
       {0, 1, 3, 1, 2, 0, 0, 0, 1, 1}},
      {"fast, shadow, skipping unread",
       [](Settings& s) {
         s.messageSpeed = MessageSpeed::Fast;
         s.fontDecoration = 1;
         s.skipUnread = true;
       },
       false,
       {1, 0, 0, 0, 1, 1, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    c.change(settings);
    const Page page = Page::of(settings, c.fullScreen);
    EXPECT_EQ(page.selected, c.shown);
    EXPECT_EQ(page.wantsFullScreen(), c.fullScreen);
    Settings applied;
    // The page does not show this field. It was made while the field still had its default, so an
    // applyTo that wrote it would undo the 3000 and fail the comparison.
    applied.transitionTime = 3000;
    page.applyTo(applied);
    settings.transitionTime = 3000;
    EXPECT_EQ(applied, settings) << "what the page shows is what it applies, and nothing else changes";
  }
}

TEST(ConfigPageTest, AValueThePageDoesNotOfferSelectsNothingAndAppliesAsTheLastOption) {
  Settings settings;
  // Neither 50 nor 7 has an option in its row, so the page selects kNone there. Applying that
  // gives the last option: no wait, and decoration 2.
  settings.messageSpeed = MessageSpeed(50);
  settings.fontDecoration = 7;
  settings.fontFace = "Sans";
  const Page page = Page::of(settings, false);
  EXPECT_EQ(page.selected[Page::TextSpeed], Page::kNone);
  EXPECT_EQ(page.selected[Page::FontDecoration], Page::kNone);
  EXPECT_EQ(page.selected[Page::Font], 1) << "any face but Mincho shows as Gothic";
  page.applyTo(settings);
  EXPECT_EQ(settings.messageSpeed, MessageSpeed::NoWait);
  EXPECT_EQ(settings.fontDecoration, 2);
  EXPECT_EQ(settings.fontFace, TextStyle::gothicFace());
}

TEST(ConfigPageTest, SkippingReadTextAutomaticallyAndSkippingUnreadTextExcludeEachOther) {
  Page page = Page::of(Settings{}, false);
  page.choose(Page::SkipUnread, 0);
  EXPECT_EQ(page.selected[Page::AutoSkipRead], 1);
  page.choose(Page::AutoSkipRead, 0);
  EXPECT_EQ(page.selected[Page::SkipUnread], 1);
  // Puts both rows on しない. The second choice must not turn the first row back on, so both being
  // off is a valid state.
  page.choose(Page::AutoSkipRead, 1);
  page.choose(Page::SkipUnread, 1);
  EXPECT_EQ(page.selected[Page::AutoSkipRead], 1) << "しない leaves the other row alone";
}

TEST(ConfigPageTest, ReadingTheSettingsAgainKeepsTheFontChoices) {
  Page page = Page::of(Settings{}, false);
  page.choose(Page::Font, 1);
  page.choose(Page::FontDecoration, 2);
  page.choose(Page::ScreenEffects, 1);
  Settings changed;
  changed.messageSpeed = MessageSpeed::Slow;
  page.refreshFrom(changed, true);
  // The mode comes from the argument and the speed from the settings. The unapplied 1 for the
  // screen effects is back to 0, while the font's 1 and the decoration's 2 remain.
  EXPECT_EQ(page.selected, (Selection{0, 0, 2, 1, 2, 1, 1, 1, 1, 0}));
}

class ConfigMenuTest : public testing::MenuFixture {
 protected:
  ConfigMenuScene& menu() { return game_->configMenuScene(); }
  // The click wait is entered first, so that the menu has a scene under it to return to. A failed
  // ASSERT here leaves this helper, not the calling test.
  void open() {
    game_->clickWaitScene().enter();
    menu().enter();
    ASSERT_EQ(current(), &menu());
  }
  const Row& option(int group, int position) { return menu().option(group, position); }
  void click(int group, int position) {
    pointAt(testing::MenuFixture::centreOf(option(group, position)));
    leftClick();
  }
  // The selected (yellow) option of each group of the page.
  Selection yellow() {
    // The option in force is the one whose row is disabled, as it cannot be chosen again. A group
    // without one yields kNone, and the action buttons lie outside this loop.
    Selection selected;
    for (std::size_t group = 0; group < Page::kGroupCount; ++group) {
      selected[group] = Page::kNone;
      for (int position = 0; position < menu().optionCount(int(group)); ++position)
        if (!option(int(group), position).enabled) selected[group] = position;
    }
    return selected;
  }
  // Looks through the action buttons as well, and gives nothing when no option is hovered.
  std::optional<std::pair<int, int>> pointed() {
    std::optional<std::pair<int, int>> found;
    for (int group = 0; group < ConfigMenuScene::kGroupCount; ++group)
      for (int position = 0; position < menu().optionCount(group); ++position)
        if (option(group, position).hovered) found = {group, position};
    return found;
  }
};

TEST_F(ConfigMenuTest, OpensWithTheSettingsInForceInYellowAndTheOptionsInTheirRows) {
  game_->changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::Slow; });
  open();
  EXPECT_EQ(yellow(), (Selection{1, 0, 2, 0, 0, 1, 1, 1, 1, 0}));
  // One y for each of the ten setting groups and, last, for the action buttons.
  const std::vector<std::int32_t> rowY{70, 100, 170, 200, 230, 260, 330, 360, 390, 420, 450};
  for (int group = 0; group < ConfigMenuScene::kGroupCount; ++group) {
    SCOPED_TRACE(group);
    const Row& first = option(group, 0);
    EXPECT_EQ(first.area.x, group == ConfigMenuScene::kActionGroup ? 480 : 320);
    EXPECT_EQ(first.area.y, rowY[std::size_t(group)]);
    EXPECT_EQ(first.area.height, 22);
    for (int position = 1; position < menu().optionCount(group); ++position)
      EXPECT_EQ(option(group, position).area.x, option(group, position - 1).area.right() + 20);
  }
  EXPECT_TRUE(option(ConfigMenuScene::kActionGroup, 0).enabled) << "決定 is grey";
  EXPECT_TRUE(option(ConfigMenuScene::kActionGroup, 1).enabled) << "取り消し is grey";
  EXPECT_TRUE(
      testing::matchesGolden(game_->displayScreen(), std::filesystem::path(VEX_TEST_GOLDEN_DIR) / "config_menu.png"));
}

TEST_F(ConfigMenuTest, ChoosingMovesTheYellowMarkButChangesNothingUntilApplied) {
  open();
  click(Page::TextSpeed, 0);
  EXPECT_EQ(yellow()[Page::TextSpeed], 0);
  EXPECT_TRUE(option(Page::TextSpeed, 0).hovered);
  // Both the newly chosen option and the one that lost the mark are checked, since both change
  // their look.
  EXPECT_TRUE(showsState(option(Page::TextSpeed, 0)));
  EXPECT_TRUE(showsState(option(Page::TextSpeed, 1)));
  EXPECT_EQ(game_->settings().messageSpeed, MessageSpeed::Normal);

  click(Page::TextSpeed, 0);  // yellow already: cannot be chosen
  EXPECT_EQ(yellow()[Page::TextSpeed], 0);
  click(Page::SkipUnread, 0);
  click(Page::AutoSkipRead, 0);
  EXPECT_EQ(yellow()[Page::SkipUnread], 1) << "する in one skip row selects しない in the other";
  EXPECT_EQ(pointed(), (std::pair{int(Page::AutoSkipRead), 0}));
  EXPECT_EQ(game_->settings(), Settings{});
}

TEST_F(ConfigMenuTest, CancellingInAnyWayLeavesEverySettingAndThePictureAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"取り消し", [this] { click(ConfigMenuScene::kActionGroup, ConfigMenuScene::kCancel); }},
      {"Escape", [this] { keys({vk::Escape}); }},
      {"keypad 0", [this] { keys({vk::Numpad0}); }},
      {"right click", [this] { rightClick(); }},
  };
  game_->clickWaitScene().enter();
  // Taken before the menu first opens and compared after each way of leaving, so that anything
  // left on the screen by one case shows up.
  const auto before = screenNow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu().enter();
    // Two choices are left unapplied, so that cancelling has something to discard.
    click(Page::TextSpeed, 3);
    click(Page::Font, 1);
    c.leave();
    EXPECT_EQ(current(), &game_->clickWaitScene());
    EXPECT_EQ(game_->settings(), Settings{});
    EXPECT_TRUE(screenIs(*before));
  }
}

TEST_F(ConfigMenuTest, ApplyingSetsEverySettingWritesTheFileAndCloses) {
  // Starts with automatic skipping under way and its setting on, so that the test can see it end
  // when applying turns the setting off.
  game_->setSkipState(SkipState::AutomaticRead);
  game_->changeSettings([](Settings& s) { s.autoSkipRead = true; });
  open();
  click(Page::ScreenEffects, 1);
  click(Page::TextSpeed, 2);
  click(Page::Font, 1);
  click(Page::FontDecoration, 1);
  click(Page::Antialias, 0);
  click(Page::ContinueAfterChoice, 0);
  // Also moves the automatic skip row to しない, which is why autoSkipRead is expected to be false
  // without a click on that row.
  click(Page::SkipUnread, 0);
  click(Page::MessageWindow, 1);
  click(ConfigMenuScene::kActionGroup, ConfigMenuScene::kApply);

  EXPECT_EQ(current(), &game_->clickWaitScene());
  const Settings& settings = game_->settings();
  EXPECT_FALSE(settings.screenEffects);
  EXPECT_EQ(settings.messageSpeed, MessageSpeed::Slow);
  EXPECT_EQ(settings.fontFace, TextStyle::gothicFace());
  EXPECT_EQ(settings.fontDecoration, 1);
  EXPECT_TRUE(settings.antialias);
  EXPECT_TRUE(settings.continueAfterChoice);
  EXPECT_FALSE(settings.autoSkipRead);
  EXPECT_TRUE(settings.skipUnread);
  EXPECT_TRUE(settings.hideMessages);
  EXPECT_EQ(game_->skipState(), SkipState::Off) << "automatic skipping switched off ends it";
  // Applying must also reach what is already running: the window's text renderer and the check
  // marks of the menu bar.
  EXPECT_EQ(window().mainRenderer().faceNameView(), TextStyle::gothicFace());
  EXPECT_EQ(window().mainRenderer().decoration, TextDecoration::Shadow);
  EXPECT_TRUE(game_->menu().isChecked(menu_id::SkipUnread));
  EXPECT_TRUE(game_->menu().isChecked(menu_id::SpeedSlow));
  const auto written = readSettingsFile(GamePath(folder_));
  ASSERT_TRUE(written) << "written at once, not only at the end";
  EXPECT_EQ(written->messageSpeed, MessageSpeed::Slow);
  EXPECT_EQ(written->fontFace, TextStyle::gothicFace());
}

TEST_F(ConfigMenuTest, TheKeysStartFromTheBarOrTheScreenMode) {
  struct Case {
    std::uint32_t key;
    std::pair<int, int> lands;
  };
  const Case cases[] = {
      {vk::Up, {ConfigMenuScene::kActionGroup, ConfigMenuScene::kApply}},
      {vk::Numpad8, {ConfigMenuScene::kActionGroup, ConfigMenuScene::kApply}},
      {vk::Left, {ConfigMenuScene::kActionGroup, ConfigMenuScene::kCancel}},
      {vk::Down, {Page::ScreenMode, 0}},
      {vk::Right, {Page::ScreenMode, 0}},
  };
  // Parks the pointer away from the options, which start at x 320 and y 70, so that none is
  // hovered when the menu opens and the keys begin from nothing.
  pointAt({5, 5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Opened anew for each key, because a key moves on from the option already pointed at.
    open();
    keys({c.key});
    EXPECT_EQ(pointed(), c.lands);
    keys({vk::Escape});
  }
}

TEST_F(ConfigMenuTest, TheKeysMoveOverTheOptionsThatCanBeChosen) {
  pointAt({5, 5});
  open();
  keys({vk::Down, vk::Down});
  EXPECT_EQ(pointed(), (std::pair{int(Page::ScreenEffects), 1})) << "あり is in force: なし";
  // With 普通 at place 1 in force, the places left are 0, 2 and 3: Down lands on 0, and two steps
  // right go over 2 to 3.
  keys({vk::Down, vk::Right, vk::Right});
  EXPECT_EQ(pointed(), (std::pair{int(Page::TextSpeed), 3})) << "普通 is in force and passed";
  keys({vk::Right});
  EXPECT_EQ(pointed(), (std::pair{int(Page::TextSpeed), 0})) << "wraps";
  keys({vk::Left});
  EXPECT_EQ(pointed(), (std::pair{int(Page::TextSpeed), 3}));
  keys({vk::Return});
  EXPECT_EQ(yellow()[Page::TextSpeed], 3);
  // Place 3 is now in force and cannot be landed on again, yet the keys still go on from it, and
  // the step right wraps to 0.
  keys({vk::Right});
  EXPECT_EQ(pointed(), (std::pair{int(Page::TextSpeed), 0})) << "from the option just chosen";
  // Three steps up: to the screen effects, to the screen mode, and to the bar.
  keys({vk::Up, vk::Up, vk::Up});
  EXPECT_EQ(pointed(), (std::pair{ConfigMenuScene::kActionGroup, 0})) << "from the first group up to the bar";
  keys({vk::Down});
  EXPECT_EQ(pointed(), (std::pair{int(Page::ScreenMode), 0})) << "and from the bar down to the first";
  keys({vk::Left});
  EXPECT_EQ(pointed(), (std::pair{int(Page::ScreenMode), 0})) << "the only option that can be chosen";
}

TEST_F(ConfigMenuTest, AMenuBarChangeShowsAtOnceAndDropsUnappliedChoicesButTheFonts) {
  open();
  click(Page::ScreenEffects, 1);
  click(Page::TextSpeed, 0);
  click(Page::Font, 1);
  // Sends the command a menu bar entry would send while the menu is open. The speed becomes 2 and
  // the clicked choice of no screen effects is dropped, but the font clicked last stays chosen and
  // pointed at.
  game_->dispatch({MessageType::Command, menu_id::SpeedSlow, 0});
  EXPECT_EQ(yellow(), (Selection{1, 0, 2, 1, 0, 1, 1, 1, 1, 0}));
  EXPECT_EQ(pointed(), (std::pair{int(Page::Font), 1})) << "the font's groups keep their state";
  // Goes over all options, not just the changed ones, to catch a row whose picture on the screen
  // lags behind its flags.
  for (int group = 0; group < ConfigMenuScene::kGroupCount; ++group)
    for (int position = 0; position < menu().optionCount(group); ++position)
      EXPECT_TRUE(showsState(option(group, position))) << group << " " << position;
  game_->dispatch({MessageType::Command, menu_id::ScreenEffects, 0});
  EXPECT_EQ(yellow()[Page::ScreenEffects], 1);
}

TEST_F(ConfigMenuTest, TheSystemMenusRowAndTheQuickBarsButtonOpenIt) {
  game_->clickWaitScene().enter();
  rightClick();
  ASSERT_EQ(current(), &game_->systemMenuScene());
  // The first Down lands on the save row, past the blank one; load, return, hide window and
  // settings follow, so the fifth reaches the settings.
  keys({vk::Down, vk::Down, vk::Down, vk::Down, vk::Down, vk::Return});  // 環境設定
  EXPECT_EQ(current(), &menu());
  // Escape closes one scene at a time: first back to the system menu the page was opened from,
  // then to the click wait.
  keys({vk::Escape});
  EXPECT_EQ(current(), &game_->systemMenuScene());
  keys({vk::Escape});

  ASSERT_EQ(current(), &game_->clickWaitScene());
  pointAt({255, 468});  // 環設
  leftClick();
  EXPECT_EQ(current(), &menu());
  keys({vk::Escape});
  EXPECT_EQ(current(), &game_->clickWaitScene());
}

class ConfigMenuScreenModeTest : public testing::GameFixture {
 protected:
  ConfigMenuScreenModeTest() {
    writeCompiled({{"start.txt", testing::scriptOf(ScriptBuilder())}});
    display_.modes = {{640, 480, 32, 60}};
    // Set before startGame is called in the test, so that the game starts with the fake display.
    gameDisplay_ = &display_;
  }
  // The game restores the display when it goes: before the display does.
  ~ConfigMenuScreenModeTest() override {
    // display_ belongs to this derived class, and C++ destroys it before the members of the base,
    // so the game has to be released here by hand.
    loop_.reset();
    game_.reset();
  }
  void choose(int group, int position) {
    ConfigMenuScene& menu = game_->configMenuScene();
    const Rect area = menu.option(group, position).area;
    // The click below passes 0, 0, so it is the move that decides which option is chosen.
    menu.onMouseMove(packPosition(std::int16_t(area.x + area.width / 2), std::int16_t(area.y + area.height / 2)));
    menu.onLeftClick(0, 0);
  }
  void applyWith(int screenMode) {
    game_->configMenuScene().enter();
    choose(Page::ScreenMode, screenMode);
    choose(ConfigMenuScene::kActionGroup, ConfigMenuScene::kApply);
  }
  testing::FakeDisplay display_;
};

TEST_F(ConfigMenuScreenModeTest, ApplyingSwitchesTheDisplayModeOnlyWhenItDiffers) {
  startGame();
  // Place 1 is the window mode already in force, so applying must leave the display alone. The
  // second call picks full screen, which differs and has to switch.
  applyWith(1);
  EXPECT_FALSE(game_->windowMode().fullScreen());
  EXPECT_TRUE(display_.requested.empty()) << "ウィンドウ in a window: no switch";
  applyWith(0);
  EXPECT_TRUE(game_->windowMode().fullScreen());
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner());
  const auto written = readSettingsFile(GamePath(folder_));
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->fullScreen);
}

}  // namespace
}  // namespace vex
