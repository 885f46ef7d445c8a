#pragma once

// The player's own files of a game folder copied into a scratch folder,
// each only as far as the player reads it: the settings, window size and
// read-flags files and the state files of the save folder, and the slot
// files beside the game.  Any other file there is the author's, and stays.

#include <filesystem>

namespace vex {

// Copies with the same relative names and last-write times (the save and
// load menus show a slot's date).  A file the player cannot read (a FIFO, a
// device, a link that loops, no permission) stays out of the copy, as the
// player treats it as missing; only a failed write fails.
bool copyStateFiles(const std::filesystem::path& gameFolder, const std::filesystem::path& scratch);

}  // namespace vex
