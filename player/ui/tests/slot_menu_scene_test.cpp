// The save and load menus: their pages, the slots' labels and dates, and
// the questions whose "は　い" saves and loads.

#include "player/persist/save_record.h"
#include "player/platform/virtual_key.h"
#include "player/ui/load_menu_scene.h"
#include "player/ui/save_menu_scene.h"
#include "player/ui/save_slot_label.h"
#include "player/ui/tests/menu_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace vex {
namespace {

using testing::cp932;

// Drives the save and load menus with a simulated pointer, clicks and keys, and checks the rows,
// message boxes, files and current scene that result. The fixture writes save files with a chosen
// write time and opens a menu on a given page; tests then compare the page's shape with lists
// built by slotRows and joined. A page shows eight slots, so row r of page p is slot 8p + r. Files
// are put in place before a menu opens, since opening builds the rows from them.
constexpr SystemTime kMarch2004{2004, 3, 5, 5, 9, 7, 2, 0};
// The third field does not reach the label: it is 0 here, and the text built from this time shows
// 18, the fourth field, as the day.
constexpr SystemTime kDecember2026{2026, 12, 0, 18, 23, 59, 58, 0};

std::filesystem::path golden(const std::string& name) {
  return std::filesystem::path(VEX_TEST_GOLDEN_DIR) / (name + ".png");
}

// The padding keeps the text at one length: month 3 becomes " 3", 12 stays "12", and the dashes of
// an empty slot fill the same places. Hour 0 counts as below ten and gets its space too. Slot
// numbers are padded with a zero instead, so 1 reads 01.
TEST(SaveSlotLabelTest, FieldsBelowTenAfterTheYearGetOneSpace) {
  EXPECT_EQ(saveDateText(kMarch2004), cp932("2004年 3月 5日 9時 7分 2秒"));
  EXPECT_EQ(saveDateText(kDecember2026), cp932("2026年12月18日23時59分58秒"));
  EXPECT_EQ(saveDateText({2010, 10, 0, 1, 0, 10, 9, 0}), cp932("2010年10月 1日 0時10分 9秒"));
  EXPECT_EQ(slotLabel(1, kMarch2004), cp932("記録01：2004年 3月 5日 9時 7分 2秒"));
  EXPECT_EQ(slotLabel(96, std::nullopt), cp932("記録96：----年--月--日--時--分--秒"));
  EXPECT_EQ(autoSaveLabel(kDecember2026), cp932("自動記録：2026年12月18日23時59分58秒"));
  EXPECT_EQ(autoSaveLabel(std::nullopt), cp932("自動記録：----年--月--日--時--分--秒"));
}

class SlotMenuTest : public testing::MenuFixture {
 protected:
  SaveMenuScene& saveMenu() { return game_->saveMenuScene(); }
  LoadMenuScene& loadMenu() { return game_->loadMenuScene(); }

  // A save of this build of the script at `name` (relative, '/' separated),
  // last written at `written` in local time.
  void writeSave(const std::string& name, const SystemTime& written) {
    // The stamp is the running script's own file time; the load menu must refuse a save that
    // carries another, as save_04.dat does below.
    writeFile(name, *encodeSaveFile({PlayState{}, game_->scriptRunner().fileTime()}));
    // Comes after the write, which would itself set the file's time to now.
    setWritten(name, written);
  }
  void setWritten(const std::string& name, const SystemTime& written) {
    std::tm local{};
    local.tm_year = written.year - 1900;
    local.tm_mon = written.month - 1;
    local.tm_mday = written.day;
    local.tm_hour = written.hour;
    local.tm_min = written.minute;
    local.tm_sec = written.second;
    // A negative value leaves it to mktime to find out whether summer time applies; a fixed 0 or 1
    // could move the hour by one.
    local.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    // A failed assertion here ends this helper but not the calling test, which would go on with
    // the file's real write time.
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder_ / name).c_str(), times, 0), 0);
  }

  // Opens a menu at the page, at a click wait, as the system menu does.
  void open(SlotMenuScene& menu, int page) {
    // The click wait becomes the scene beneath the menu, so Escape returns there. The page is set
    // before entering so that the menu opens on it at once.
    game_->clickWaitScene().enter();
    menu.setPage(page);
    menu.enter();
    headless_.window().clearPresented();
  }
  void choose(const SlotMenuScene& menu, int row) {
    pointAt(centreOf(menu.item(row)));
    leftClick();
  }

  // The rows' commands, enabled flags and places: what a page is made of.
  struct RowShape {
    std::int32_t command;
    bool enabled;
    bool blank;
    std::int32_t y;
    bool operator==(const RowShape&) const = default;
  };
  static std::vector<RowShape> shapeOf(const MenuScene& menu) {
    std::vector<RowShape> rows;
    for (int row = 0; row < menu.itemCount(); ++row) {
      const MenuItem& item = menu.item(row);
      // The tests do not compare where a blank row lies, so its y is recorded as 0 and the
      // expected lists write 0 for it.
      rows.push_back({item.command, item.enabled, item.isBlank(), item.isBlank() ? 0 : item.area.y});
    }
    return rows;
  }
  // The slot rows lie 32 apart: k = 0 is at 138 and k = 7 at 362. `enabled` must hold eight flags,
  // since it is indexed without a check.
  static std::vector<RowShape> slotRows(std::int32_t command, std::vector<bool> enabled) {
    std::vector<RowShape> rows;
    for (int k = 0; k < 8; ++k) rows.push_back({command, enabled[k], false, 138 + 32 * k});
    return rows;
  }
  static std::vector<RowShape> joined(std::vector<std::vector<RowShape>> parts) {
    std::vector<RowShape> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
  }
  static std::int32_t widthOf(const std::string& cp932Text) { return TextRenderer().measureText(cp932Text); }

  const testing::ShownBox& lastBox() const { return boxes_.boxes.back(); }
};

// Saving may overwrite what is there, so slot 3 stays enabled although its file is not a save. The
// blank first row leaves the slots at the same heights as on later pages.
TEST_F(SlotMenuTest, SaveMenuPageZeroHasABlankFirstRowEightSlotsAllChoosableAndTheNextPage) {
  writeSave("save_01.dat", kMarch2004);
  writeFile("save_03.dat", {1, 2, 3});  // no save of this game
  open(saveMenu(), 0);

  EXPECT_EQ(shapeOf(saveMenu()),
            joined({{{10, false, true, 0}}, slotRows(7, std::vector<bool>(8, true)), {{9, true, false, 394}}}));
  const std::string first = slotLabel(1, kMarch2004);
  EXPECT_EQ(saveMenu().item(1).area, (Rect{(640 - widthOf(first)) >> 1, 138, widthOf(first), 26}));
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("save_menu_page_0")));
  keys({vk::Up});
  EXPECT_EQ(hoveredRows(saveMenu()), std::vector<int>{9}) << "Up first goes to ▼";
}

TEST_F(SlotMenuTest, SaveMenuPageElevenHasTheLastSlotsAndNoNextPage) {
  open(saveMenu(), 11);
  EXPECT_EQ(shapeOf(saveMenu()), joined({{{10, true, false, 106}}, slotRows(7, std::vector<bool>(8, true))}));
  const std::string last = slotLabel(96, std::nullopt);
  EXPECT_EQ(saveMenu().item(8).area.width, widthOf(last));
  keys({vk::Down});
  EXPECT_EQ(hoveredRows(saveMenu()), std::vector<int>{0}) << "Down first goes to ▲";
}

TEST_F(SlotMenuTest, LoadMenuOffersOnlySavesOfThisGameAndTheAutomaticSaveAt426) {
  writeSave("save_02.dat", kMarch2004);
  writeFile("save_03.dat", {1, 2, 3});
  std::vector<std::uint8_t> otherBuild = *encodeSaveFile({PlayState{}, kDecember2026});
  writeFile("save_04.dat", otherBuild);
  std::filesystem::create_directories(folder_ / "Savedata");
  writeSave("Savedata/save_05.dat", kDecember2026);
  open(loadMenu(), 0);

  // Rows 2 and 5 are enabled although one file lies beside the game and the other in Savedata. The
  // automatic save is row 10, disabled because there is no AutoSave.dat.
  EXPECT_EQ(shapeOf(loadMenu()), joined({{{12, false, true, 0}},
                                         slotRows(8, {false, true, false, false, true, false, false, false}),
                                         {{11, true, false, 394}, {8, false, false, 426}}}));
  const std::string noAutoSave = autoSaveLabel(std::nullopt);
  EXPECT_EQ(loadMenu().item(10).area, (Rect{(640 - widthOf(noAutoSave)) >> 1, 426, widthOf(noAutoSave), 26}));

  choose(loadMenu(), 3);
  choose(loadMenu(), 4);
  EXPECT_EQ(current(), &loadMenu()) << "a foreign, short or other build's file cannot be loaded";
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(SlotMenuTest, LoadMenuPageElevenKeepsTheAutomaticSaveInItsPlaceUnderABlankRow) {
  std::filesystem::create_directories(folder_ / "Savedata");
  writeSave("Savedata/AutoSave.dat", kDecember2026);
  // Slot 90 is row 2 of this page: 8 * 11 + 2 = 90.
  writeSave("Savedata/save_90.dat", kMarch2004);
  open(loadMenu(), 11);

  // There is no next page to turn to, but a blank row stays in place of ▼, so the automatic save
  // keeps row 10 and its height of 426.
  EXPECT_EQ(shapeOf(loadMenu()), joined({{{12, true, false, 106}},
                                         slotRows(8, {false, true, false, false, false, false, false, false}),
                                         {{12, false, true, 0}, {8, true, false, 426}}}));
  EXPECT_EQ(loadMenu().item(10).area.width, widthOf(autoSaveLabel(kDecember2026)));
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("load_menu_page_11")));

  choose(loadMenu(), 10);
  EXPECT_EQ(lastBox().title, cp932("ロード確認"));
  EXPECT_EQ(lastBox().text, cp932("自動記録データを読み込んでもよろしいですか？"));
  EXPECT_EQ(loadMenu().selectedSlot(), LoadMenuScene::kAutoSaveSlot);
}

TEST_F(SlotMenuTest, ThePageRowsTurnThePageWhichTheMenuKeepsWhenOpenedAgain) {
  open(saveMenu(), 10);
  // Row 9 is ▼ and turns page 10 into 11, where ▲ and the eight slots make nine rows.
  choose(saveMenu(), 9);
  EXPECT_EQ(saveMenu().page(), 11);
  EXPECT_EQ(saveMenu().itemCount(), 9) << "no ▼ on the last page";
  keys({vk::Escape});
  EXPECT_EQ(current(), &game_->clickWaitScene());

  // No setPage here: the page has to come from what the menu kept.
  saveMenu().enter();
  EXPECT_EQ(saveMenu().page(), 11);
  choose(saveMenu(), 0);
  EXPECT_EQ(saveMenu().page(), 10);
  saveMenu().setPage(1);
  // The menu is already open and is not entered again, so the new page needs showPage to appear.
  saveMenu().showPage();
  choose(saveMenu(), 0);
  EXPECT_EQ(saveMenu().page(), 0);
  EXPECT_TRUE(saveMenu().item(0).isBlank());
}

TEST_F(SlotMenuTest, SavingToSlotThreeAsksThenWritesBesideTheGameAndShowsTheNewDateUnderTheNotice) {
  open(saveMenu(), 0);
  const Rect row = saveMenu().item(3).area;
  PixelBuffer emptySlot;
  emptySlot.create(row.width, row.height, 24);
  game_->displayScreen().copyRect(emptySlot, row.x, row.y, row.width, row.height, 0, 0);
  choose(saveMenu(), 3);
  EXPECT_EQ(current(), &game_->messageBox());
  EXPECT_EQ(lastBox().title, cp932("セーブ確認"));
  EXPECT_EQ(lastBox().text, cp932("3番のファイルに書き込んでもよろしいですか？"));
  EXPECT_EQ(saveMenu().selectedSlot(), 3);

  // The first button writes the file and opens the notice as a second box with the save menu
  // beneath it; the next answer closes that notice.
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "save_03.dat"));
  EXPECT_EQ(lastBox().text, cp932("データを保存しました。"));
  EXPECT_EQ(game_->messageBox().previous(), &saveMenu());
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_EQ(current(), &saveMenu());
  EXPECT_EQ(saveMenu().item(3).area, row) << "a date is as wide as the dashes";
  EXPECT_GT(testing::differenceOf(game_->displayScreen(), row, emptySlot).count, 0) << "the date replaced the dashes";
}

TEST_F(SlotMenuTest, SlotTwelveIsSavedInTheSaveFolderAndLoadedBack) {
  open(saveMenu(), 1);
  choose(saveMenu(), 4);  // slot 12
  EXPECT_EQ(lastBox().text, cp932("12番のファイルに書き込んでもよろしいですか？"));
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Savedata" / "save_12.dat"));
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  keys({vk::Escape});

  open(loadMenu(), 1);
  // Stops the test if the slot is disabled, as a click would then ask nothing and lastBox() would
  // still be the notice from saving.
  ASSERT_TRUE(loadMenu().item(4).enabled);
  choose(loadMenu(), 4);
  EXPECT_EQ(lastBox().text, cp932("12番のファイルを読み込んでもよろしいですか？"));
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_EQ(current(), &game_->loadTransitionScene());
}

TEST_F(SlotMenuTest, TheSystemMenuOpensBothMenus) {
  game_->clickWaitScene().enter();
  rightClick();
  keys({vk::Down, vk::Return});
  EXPECT_EQ(current(), &saveMenu());
  EXPECT_EQ(saveMenu().previous(), &game_->systemMenuScene());
  // Two Downs reach the load row, row 2, because the menu comes back with nothing hovered; with
  // row 1 still hovered they would reach row 3.
  keys({vk::Escape, vk::Down, vk::Down, vk::Return});
  EXPECT_EQ(current(), &loadMenu());
}

}  // namespace
}  // namespace vex
