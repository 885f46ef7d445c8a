/*
 * A fixed table pairs menu ids with small tests on the settings, and one pass over it sets each
 * item's mark on or off, so a mark left from earlier settings is also cleared. The reading aids
 * are not part of the settings: their labels and marks are read from the switches object, which
 * may be null and then gives no labels and changes no marks.
 */
#include "player/core/menu_check_marks.h"

#include <array>
#include <cstdint>

namespace vex {

namespace {

struct CheckMark {
  std::uint16_t id;
  bool (*isOn)(const Settings& settings);
};

// The size is written out and must match the rows: a missing row would leave a null isOn, which
// applyCheckMarks calls without checking.
constexpr std::array<CheckMark, 10> kCheckMarks{{
    {menu_id::SpeedFast, [](const Settings& s) { return s.messageSpeed == MessageSpeed::Fast; }},
    {menu_id::SpeedNormal, [](const Settings& s) { return s.messageSpeed == MessageSpeed::Normal; }},
    {menu_id::SpeedSlow, [](const Settings& s) { return s.messageSpeed == MessageSpeed::Slow; }},
    {menu_id::SpeedNoWait, [](const Settings& s) { return s.messageSpeed == MessageSpeed::NoWait; }},
    {menu_id::Antialias, [](const Settings& s) { return s.antialias; }},
    {menu_id::ScreenEffects, [](const Settings& s) { return s.screenEffects; }},
    {menu_id::ContinueAfterChoice, [](const Settings& s) { return s.continueAfterChoice; }},
    {menu_id::AutoSkipRead, [](const Settings& s) { return s.autoSkipRead; }},
    {menu_id::SkipUnread, [](const Settings& s) { return s.skipUnread; }},
    {menu_id::HideMessages, [](const Settings& s) { return s.hideMessages; }},
}};

}  // namespace

void applyCheckMarks(const Settings& settings, MenuModel& menu) {
  for (const CheckMark& mark : kCheckMarks) menu.setChecked(mark.id, mark.isOn(settings));
}

std::vector<std::string> readingAidLabels(const ReadingAidSwitches* switches) {
  std::vector<std::string> labels;
  for (std::size_t aid = 0; switches && aid < switches->count(); ++aid) labels.push_back(switches->label(aid));
  return labels;
}

void applyReadingAidMarks(const ReadingAidSwitches* switches, MenuModel& menu) {
  // An aid's index is its offset from FirstReadingAid, so index 2 marks FirstReadingAid + 2.
  for (std::size_t aid = 0; switches && aid < switches->count(); ++aid) {
    menu.setChecked(std::uint16_t(menu_id::FirstReadingAid + aid), switches->isOn(aid));
  }
}

}  // namespace vex
