#pragma once

// Where the game stands: what a save file records, what restoring a saved
// game, restarting and returning to the title put back.  Texts are
// Shift-JIS.  A default record is the state of a game that has not started:
// every text empty, every number 0.

#include "player/state/skip_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vex {

struct PlayState {
  // Save files give each name a length byte.
  static constexpr std::size_t kMaxNameLength = 255;

  std::string title;              // the window title in force
  std::uint16_t scriptIndex = 0;  // directory index of the running script
  std::uint32_t position = 0;     // the runner's read position in that script
  std::uint16_t unitCounter = 0;  // read units passed in that script
  std::string loadedPicture;      // the current picture: loaded by the script, maybe not shown yet
  std::string shownPicture;       // the picture last shown on the screen
  std::string midiFile;           // the music playing, empty for none
  std::uint32_t cdTrack = 0;      // the CD track playing, 0 for none

  // Save files do not hold these: a saved game comes back with instant text
  // off, an empty page and skipping off.
  bool instantText = false;  // messages are drawn whole at once
  std::string pageText;      // the text of the page on screen, as drawn
  SkipState skipState = SkipState::Off;

  bool operator==(const PlayState&) const = default;
};

}  // namespace vex
