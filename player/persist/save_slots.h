#pragma once

// The game-state files in the folder the player keeps its files in: the 96
// save slots, the automatic save and the title state, each holding one
// SaveRecord.  Slots 1 to 4 lie in the folder itself, the other slots and
// both state files in its "Savedata" folder.  Names are Shift-JIS and found
// without regard to letter case, so "Save_03.DAT" is slot 3's file as much
// as "save_03.dat" is.

#include "common/game_path.h"
#include "common/system_time.h"
#include "player/persist/save_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace vex {

class SaveSlots {
 public:
  static constexpr int kFirstSlot = 1;
  static constexpr int kLastSlot = 96;
  // Slots up to this one lie beside the game, not in the save folder.
  static constexpr int kLastSlotBesideTheGame = 4;
  // The save folder, and the names of the slot files beside the game.
  static constexpr std::string_view kSaveFolder = "Savedata";
  static constexpr std::string_view kSlotFilePattern = "save_*.dat";

  explicit SaveSlots(GamePath folder) : folder_(std::move(folder)) {}

  // "save_03.dat", "savedata\save_07.dat", "savedata\save_12.dat".
  static std::string slotFileName(int slot);
  static std::string_view autoSaveFileName();
  static std::string_view titleFileName();

  // Writes the file whole, through a temporary file renamed over the old
  // one: false, with the old file left as it was, when the name cannot be
  // resolved, a text is too long for the file or the write fails.
  bool write(std::string_view name, const SaveRecord& record) const;
  // The record of a file that holds one whole; its time stamp is not checked.
  std::optional<SaveRecord> read(std::string_view name) const;
  // When the file was last written, in local time; nullopt if there is none.
  std::optional<SystemTime> lastWriteTime(std::string_view name) const;
  // Removes the temporary files of writes that a killed process left, in
  // the save folder and, for the slots, in the folder itself.
  void removeLeftoverTemporaries() const;

  const GamePath& folder() const { return folder_; }

 private:
  GamePath folder_;
};

}  // namespace vex
