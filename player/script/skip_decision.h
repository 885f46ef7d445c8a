#pragma once

namespace vex {

class Game;

// Skip states of the Game.
enum class SkipState : int {
  Off = 0,            // not skipping (automatic skipping may still start)
  ToChoice = 1,       // pass read units, stop at the first unread one
  ReadOnly = 2,       // pass read units, show unread ones and go on
  Hidden = 3,         // as ToChoice, and passed messages are not drawn
  AutomaticRead = 4,  // entered by itself when automatic skipping is on
};

// Called once at the start of every read unit: counts the unit and tells
// whether to pass it at once.  Holding Control passes every unit; reaching
// an unread unit may end skipping and bring the page back on the screen.
bool decideSkip(Game& game);

}  // namespace vex
