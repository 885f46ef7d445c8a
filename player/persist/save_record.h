#pragma once

// What a save file holds: the slot files, "savedata\AutoSave.dat" and
// "savedata\Title.dat".  Little-endian, texts without terminator, no header:
//
//   bytes  field
//     1+n  the window title's length, then the title
//       2  scriptIndex
//       4  position
//       2  unitCounter
//     1+n  the loaded picture's name
//     1+n  the shown picture's name
//     1+n  the MIDI file's name
//       4  cdTrack
//      16  the compiled script's last-write time (local time), which ties
//          the file to one build of the script

#include "common/system_time.h"
#include "player/state/play_state.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vex {

struct SaveRecord {
  PlayState state;  // only the fields above are saved; the others load as a default PlayState has them
  SystemTime scriptTime;

  bool operator==(const SaveRecord&) const = default;
};

// nullopt when a text is longer than 255 bytes.
std::optional<std::vector<std::uint8_t>> encodeSaveFile(const SaveRecord& record);
// nullopt for a file that ends before its time stamp does.
std::optional<SaveRecord> decodeSaveFile(std::span<const std::uint8_t> bytes);

}  // namespace vex
