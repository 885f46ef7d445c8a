#pragma once

// The menu items whose check marks show a setting, and the one place that
// sets those marks from the settings.

#include "player/core/menu_model.h"
#include "player/platform/reading_aid_switches.h"
#include "player/state/settings.h"

#include <string>
#include <vector>

namespace vex {

// Checks every such item exactly when its setting is on; a message speed the
// menu does not offer leaves all four speed items unchecked.
void applyCheckMarks(const Settings& settings, MenuModel& menu);

// The menu texts of the reading aids' switches; none without switches.
std::vector<std::string> readingAidLabels(const ReadingAidSwitches* switches);
// Checks each reading aid's switch exactly when the aid is on.
void applyReadingAidMarks(const ReadingAidSwitches* switches, MenuModel& menu);

}  // namespace vex
