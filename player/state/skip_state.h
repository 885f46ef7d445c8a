#pragma once

namespace vex {

// How the game passes read units.  Restarting, loading a saved game and
// most clicks set it back to Off.
enum class SkipState : int {
  Off = 0,            // not skipping (automatic skipping may still start)
  ToChoice = 1,       // pass read units, stop at the first unread one
  ReadOnly = 2,       // pass read units, show unread ones and go on
  Hidden = 3,         // as ToChoice, and passed messages are not drawn
  AutomaticRead = 4,  // entered by itself when automatic skipping is on
};

}  // namespace vex
