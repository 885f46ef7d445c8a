/*
 * Applies Settings to a menu model and reads back which of the setting items are checked. The
 * table test starts each case from factory settings, changes at most one of them and compares the
 * resulting list of ids with the expected one. No Game is needed for this.
 */
#include "player/core/menu_check_marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vex {
namespace {

// The result of checkedItems() follows this order, so the expected lists below must keep it too. A
// mark on an item missing here would go unnoticed.
const std::vector<std::uint16_t> kSettingItems{
    menu_id::SpeedFast,  menu_id::SpeedNormal,   menu_id::SpeedSlow,           menu_id::SpeedNoWait,
    menu_id::Antialias,  menu_id::ScreenEffects, menu_id::ContinueAfterChoice, menu_id::AutoSkipRead,
    menu_id::SkipUnread, menu_id::HideMessages};

// Sets all the marks before applying the settings. An item that applyCheckMarks() forgot to clear
// would therefore appear in the result, which an empty menu could not show.
std::vector<std::uint16_t> checkedItems(const Settings& settings) {
  MenuModel menu(nullptr);
  for (std::uint16_t id : kSettingItems) menu.setChecked(id, true);  // stale marks go
  applyCheckMarks(settings, menu);
  std::vector<std::uint16_t> checked;
  for (std::uint16_t id : kSettingItems) {
    if (menu.isChecked(id)) checked.push_back(id);
  }
  return checked;
}

TEST(MenuCheckMarks, EachItemShowsItsOwnSetting) {
  using Ids = std::vector<std::uint16_t>;
  struct Case {
    const char* name;
    void (*change)(Settings&);
    Ids checked;
  };
  // A case that touches neither the speed nor the effects must still list both of these: antialias
  // gives SpeedNormal, Antialias and ScreenEffects.
  const Ids defaults{menu_id::SpeedNormal, menu_id::ScreenEffects};
  const std::vector<Case> cases{
      {"factory settings", [](Settings&) {}, defaults},
      {"fast", [](Settings& s) { s.messageSpeed = MessageSpeed::Fast; }, {menu_id::SpeedFast, menu_id::ScreenEffects}},
      {"slow", [](Settings& s) { s.messageSpeed = MessageSpeed::Slow; }, {menu_id::SpeedSlow, menu_id::ScreenEffects}},
      {"no wait",
       [](Settings& s) { s.messageSpeed = MessageSpeed::NoWait; },
       {menu_id::SpeedNoWait, menu_id::ScreenEffects}},
      {"a speed the menu lacks", [](Settings& s) { s.messageSpeed = MessageSpeed(50); }, {menu_id::ScreenEffects}},
      {"antialias",
       [](Settings& s) { s.antialias = true; },
       {menu_id::SpeedNormal, menu_id::Antialias, menu_id::ScreenEffects}},
      {"no effects", [](Settings& s) { s.screenEffects = false; }, {menu_id::SpeedNormal}},
      {"continue after choice",
       [](Settings& s) { s.continueAfterChoice = true; },
       {menu_id::SpeedNormal, menu_id::ScreenEffects, menu_id::ContinueAfterChoice}},
      {"auto skip read",
       [](Settings& s) { s.autoSkipRead = true; },
       {menu_id::SpeedNormal, menu_id::ScreenEffects, menu_id::AutoSkipRead}},
      {"skip unread",
       [](Settings& s) { s.skipUnread = true; },
       {menu_id::SpeedNormal, menu_id::ScreenEffects, menu_id::SkipUnread}},
      {"hide messages",
       [](Settings& s) { s.hideMessages = true; },
       {menu_id::SpeedNormal, menu_id::ScreenEffects, menu_id::HideMessages}},
      {"system settings have no items", [](Settings& s) { s.confirmMessages = false; }, defaults},
  };
  // The settings are built anew for each case, so no change carries over into the next.
  for (const Case& c : cases) {
    Settings settings;
    c.change(settings);
    EXPECT_EQ(checkedItems(settings), c.checked) << c.name;
  }
}

}  // namespace
}  // namespace vex
