#pragma once

#include "player/state/skip_state.h"

namespace vex {

class Game;

// Called once at the start of every read unit: counts the unit and tells
// whether to pass it at once.  Holding Control passes every unit; reaching
// an unread unit may end skipping and bring the page back on the screen.
bool decideSkip(Game& game);

}  // namespace vex
