/*
 * Tests the settings screen in two parts: the page, which turns a Settings record into one chosen
 * value index per row and back, and the scene, whose keys move through those values. Page::of
 * reads a record, and applyTo writes the choices into one while leaving alone what the page does
 * not show. The scene fills its page from the settings at its first entry, and key presses change
 * that page, not the settings. Escape applies the page and restarts the game; closing the window
 * drops the choices.
 */
#include "player/ui/system_settings_scene.h"

#include "player/core/tests/game_fixture.h"
#include "player/persist/settings_file.h"
#include "player/platform/virtual_key.h"
#include "player/testing/golden_screen.h"
#include "player/testing/screen_pixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace vex {
namespace {

using Page = SystemSettingsPage;
using Values = std::array<int, Page::kSettingCount>;

TEST(SystemSettingsPageTest, ShowsTheSettingsAndWritesThemBack) {
  struct Case {
    const char* name;
    void (*change)(Settings&);
    Values shown;
  };
  // Each list holds one value index per row: pausing, messages, antialiasing, effect drawing,
  // effect time and image cache. In the second case transitionStepping gives drawing 2, a time of
  // 500 gives 0 and a cache of 64 gives 4.
  const Case cases[] = {
      {"factory", [](Settings&) {}, {0, 0, 1, 0, 1, 0}},
      {"everything off",
       [](Settings& s) {
         s.pauseWhenInactive = false;
         s.confirmMessages = false;
         s.antialiasMethod = AntialiasMethod::SystemGlyphs;
         s.transitionStepping = true;
         s.transitionTime = 500;
         s.imageCacheSize = 64;
       },
       {1, 1, 0, 2, 0, 4}},
      {"simple drawing", [](Settings& s) { s.transitionRenderer = true; }, {0, 0, 1, 1, 1, 0}},
      {"three seconds", [](Settings& s) { s.transitionTime = 3000; }, {0, 0, 1, 0, 2, 0}},
      {"eight pictures", [](Settings& s) { s.imageCacheSize = 8; }, {0, 0, 1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    c.change(settings);
    const Page page = Page::of(settings);
    EXPECT_EQ(page.chosen, c.shown);
    Settings written;
    // Message speed has no row on the page, so it must come through applyTo as it was set here.
    written.messageSpeed = MessageSpeed::Slow;
    page.applyTo(written);
    c.change(settings);
    settings.messageSpeed = MessageSpeed::Slow;
    EXPECT_EQ(written, settings) << "what the page shows is what it writes, and nothing else changes";
  }
}

TEST(SystemSettingsPageTest, ValuesTheScreenCannotShowBecomeTheNearestItOffers) {
  Settings settings;
  // 2000 lies halfway between the offered 1000 and 3000 and becomes 3000; 5 pictures lie between
  // the offered 0 and 8 and become 0. Writing the page back therefore changes both settings
  // although no choice was made.
  settings.transitionTime = 2000;
  settings.imageCacheSize = 5;
  const Page page = Page::of(settings);
  EXPECT_EQ(page.chosen[Page::EffectTime], 2) << "３秒";
  EXPECT_EQ(page.chosen[Page::ImageCache], 0) << "なし";
  page.applyTo(settings);
  EXPECT_EQ(settings.transitionTime, 3000);
  EXPECT_EQ(settings.imageCacheSize, 0);
}

TEST(SystemSettingsPageTest, TimedDrawingAndTheSimpleRoutineExcludeEachOther) {
  Settings settings;
  Page page;
  page.chosen[Page::EffectDrawing] = 1;  // 簡易
  page.applyTo(settings);
  EXPECT_TRUE(settings.transitionRenderer);
  EXPECT_FALSE(settings.transitionStepping);
  page.chosen[Page::EffectDrawing] = 2;  // 指定時間内
  // Writes into the same record as before, so this call also has to clear the flag the first one
  // set.
  page.applyTo(settings);
  EXPECT_FALSE(settings.transitionRenderer);
  EXPECT_TRUE(settings.transitionStepping);
}

TEST(SystemSettingsPageTest, TheFactorySettingsAreThoseOfANewRecord) {
  EXPECT_EQ(Page::factory(), Page::of(Settings{}));
}

class SystemSettingsSceneTest : public testing::GameFixture {
 protected:
  // Writes the compiled game ahead of each test, so that open() has something to start; the script
  // is built without adding an instruction.
  SystemSettingsSceneTest() { writeCompiled({{"start.txt", testing::scriptOf(ScriptBuilder())}}); }

  SystemSettingsScene& open() {
    startGame();
    scene().enter();
    return scene();
  }
  SystemSettingsScene& scene() { return game_->systemSettingsScene(); }
  // Calls the scene's key handler directly, so no message loop runs between the keys.
  void press(std::initializer_list<std::uint32_t> keys) {
    for (std::uint32_t key : keys) scene().onKeyDown(key, 0, 0);
  }
  std::filesystem::path settingsFile() const { return folder_ / "Savedata" / "system.dat"; }
};

TEST_F(SystemSettingsSceneTest, OpensWithTheCursorOnTheFirstRowAndTheSettingsChosen) {
  game_ = nullptr;
  makeGame();
  // Made before the first entry, since that is where the page takes its values from the settings:
  // 500 shows as value 0 of the effect time row.
  game_->changeSettings([](Settings& s) { s.transitionTime = 500; });
  game_->start();
  scene().enter();
  EXPECT_EQ(game_->currentScene(), &scene());
  EXPECT_EQ(scene().currentItem(), 0);
  EXPECT_EQ(scene().page().chosen, (Values{0, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(scene().itemName(0).hovered);
  EXPECT_TRUE(scene().value(Page::EffectTime, 0).hovered) << "0.5秒 is shown chosen";
  EXPECT_FALSE(scene().value(Page::EffectTime, 1).hovered);
}

TEST_F(SystemSettingsSceneTest, DrawsThePage) {
  open();
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(),
                                     std::filesystem::path(VEX_TEST_GOLDEN_DIR) / "system_settings.png"));
  press({vk::Down, vk::Down, vk::Down, vk::Right});
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(),
                                     std::filesystem::path(VEX_TEST_GOLDEN_DIR) / "system_settings_effects.png"));
}

TEST_F(SystemSettingsSceneTest, UpAndDownWrapAroundTheRows) {
  open();
  press({vk::Up});
  EXPECT_EQ(scene().currentItem(), SystemSettingsScene::kFinishItem);
  EXPECT_TRUE(scene().itemName(SystemSettingsScene::kFinishItem).hovered);
  EXPECT_FALSE(scene().itemName(0).hovered);
  press({vk::Down});
  EXPECT_EQ(scene().currentItem(), 0);
  press({vk::Down, vk::Down});
  EXPECT_EQ(scene().currentItem(), 2);
}

TEST_F(SystemSettingsSceneTest, LeftAndRightWrapAroundTheValuesAndDoNothingOnFinish) {
  struct Case {
    const char* name;
    int row;
    std::initializer_list<std::uint32_t> keys;
    int expected;
  };
  // The cases start from the factory values: effect time goes from 1 to 2 and wraps to 0, and the
  // cache goes from 0 back to its last value, 4. The case on row 0 has to stay last, as the Up
  // after the loop reaches the finish row from there.
  const Case cases[] = {
      {"１秒, ３秒, 0.5秒", Page::EffectTime, {vk::Right, vk::Right}, 0},
      {"なし, 64枚", Page::ImageCache, {vk::Left}, 4},
      {"停止する, 停止しない, 停止する", Page::WhenInactive, {vk::Left, vk::Left}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new game, because the scene keeps its page between entries.
    game_ = nullptr;
    open();
    for (int row = 0; row < c.row; ++row) press({vk::Down});
    press(c.keys);
    EXPECT_EQ(scene().page().chosen[std::size_t(c.row)], c.expected);
    for (int value = 0; value < Page::kValueCounts[std::size_t(c.row)]; ++value)
      EXPECT_EQ(scene().value(c.row, value).hovered, value == c.expected) << value;
  }
  press({vk::Up});
  ASSERT_EQ(scene().currentItem(), SystemSettingsScene::kFinishItem);
  const Page before = scene().page();
  press({vk::Left, vk::Right});
  EXPECT_EQ(scene().page(), before);
}

TEST_F(SystemSettingsSceneTest, ReturnLeavesOnlyOnFinish) {
  open();
  press({vk::Return});
  EXPECT_EQ(game_->currentScene(), &scene());
  press({vk::Up, vk::Return});
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner()) << "the game restarted";
}

TEST_F(SystemSettingsSceneTest, BackspaceSetsTheFactorySettingsWithTheCursorOnTheFirstRow) {
  open();
  // One Right on each row, starting from the factory values 0, 0, 1, 0, 1, 0. Antialiasing has two
  // values, so its 1 wraps to 0.
  press({vk::Right, vk::Down, vk::Right, vk::Down, vk::Right, vk::Down, vk::Right, vk::Down, vk::Right, vk::Down,
         vk::Right});
  EXPECT_EQ(scene().page().chosen, (Values{1, 1, 0, 1, 2, 1}));
  press({vk::Back});
  EXPECT_EQ(scene().page(), Page::factory());
  EXPECT_EQ(scene().currentItem(), 0);
  EXPECT_TRUE(scene().value(Page::AntialiasFont, 1).hovered) << "ｵｰﾊﾞｰｻﾝﾌﾟﾘﾝｸﾞ";
  EXPECT_TRUE(scene().value(Page::EffectTime, 1).hovered) << "１秒";
}

TEST_F(SystemSettingsSceneTest, EscapeAppliesThePageWritesTheFileAndRestarts) {
  open();
  // Row 3 goes from 0 to 1, the simple routine; row 4 from 1 to 2, which is 3000; row 5 from 0 to
  // 2, which is 16 pictures.
  press({vk::Down, vk::Down, vk::Down, vk::Right, vk::Down, vk::Right, vk::Down, vk::Right, vk::Right});
  press({vk::Escape});
  const Settings& settings = game_->settings();
  EXPECT_TRUE(settings.transitionRenderer);
  EXPECT_FALSE(settings.transitionStepping);
  EXPECT_EQ(settings.transitionTime, 3000);
  EXPECT_EQ(settings.imageCacheSize, 16);
  EXPECT_EQ(game_->images().loader().imageCacheSize(), 16);
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner());
  EXPECT_TRUE(std::filesystem::exists(settingsFile())) << "written at once, not only at the end";
}

TEST_F(SystemSettingsSceneTest, LaterEntriesKeepThePageAsItWasLeft) {
  open();
  press({vk::Right, vk::Down});
  // The settings now say to pause, while the page still holds the unapplied value 1. Entering
  // again moves the cursor to row 0 but does not read the settings anew, so the 1 remains.
  game_->changeSettings([](Settings& s) { s.pauseWhenInactive = true; });
  scene().enter();
  EXPECT_EQ(scene().currentItem(), 0);
  EXPECT_EQ(scene().page().chosen[Page::WhenInactive], 1) << "停止しない, as left";
}

TEST_F(SystemSettingsSceneTest, ClosingTheWindowEndsTheGameWithoutApplyingThePage) {
  open();
  press({vk::Right});
  scene().onClose();
  EXPECT_EQ(game_->exitStatus(), 0);
  // After closing, the file must be readable and hold the value the game had, not the one chosen
  // on the page.
  const auto written = readSettingsFile(GamePath(folder_));
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->pauseWhenInactive) << "the page's 停止しない was not applied";
}

TEST_F(SystemSettingsSceneTest, TheMouseDoesNothing) {
  open();
  headless_.moveMouse({80, 80});
  headless_.leftClick();
  headless_.rightClick();
  // Gives the game the chance to handle the input before the checks, which would otherwise prove
  // little.
  runUntilWait();
  EXPECT_EQ(game_->currentScene(), &scene());
  EXPECT_EQ(scene().currentItem(), 0);
}

}  // namespace
}  // namespace vex
