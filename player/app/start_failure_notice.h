#pragma once

// Why the player ends before its window opened (no game, no compiled
// script, a second copy): said on standard error, and, when standard error
// reaches no terminal, as when the desktop started the player, in a small
// dialog too, so that someone sees it.

#include <string>

namespace vex {

// `message` without the program's name.
void reportStartFailure(const std::string& message);

}  // namespace vex
