#pragma once

// The menu items whose check marks show a setting, and the one place that
// sets those marks from the settings.

#include "player/core/menu_model.h"
#include "player/state/settings.h"

namespace vex {

// Checks every such item exactly when its setting is on; a message speed the
// menu does not offer leaves all four speed items unchecked.
void applyCheckMarks(const Settings& settings, MenuModel& menu);

}  // namespace vex
