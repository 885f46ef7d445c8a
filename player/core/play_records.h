#pragma once

// The game-state records the Game keeps and what is done with them: the
// automatic save's record, taken at every page start; the title state,
// taken at the title instruction; and the record last loaded.  Saving puts
// the automatic save's record into a slot, so a saved game resumes at the
// start of the page it was saved on; loading reads a slot, the automatic
// save or the title state back and brings it on the screen through the load
// transition.

#include "player/host/play_recorder.h"
#include "player/persist/save_slots.h"
#include "player/state/play_state.h"

#include <string_view>

namespace vex {

class Game;

class PlayRecords final : public PlayRecorder {
 public:
  // `game` must outlive the records.
  explicit PlayRecords(Game& game) : game_(game) {}
  PlayRecords(const PlayRecords&) = delete;
  PlayRecords& operator=(const PlayRecords&) = delete;

  void recordPageStart() override;
  // Nothing while no compiled script is open: there is no game to save.
  void writeAutoSave() override;
  // The end of the game's automatic save: only the read flags while no page
  // has started since the game started or restarted, so that quitting at
  // the title or the system settings screen keeps the automatic save of the
  // last play instead of wiping it with the cleared record.
  void writeAutoSaveAtEnd();
  void recordTitle() override;

  // The save menu's "は　い": the automatic save's record into the slot
  // (1 to 96) and the read flags into theirs, then the box that tells
  // whether the slot was written.
  void saveToSlot(int slot);
  // The load menu's "は　い": slot 0 is the automatic save.  A file that
  // cannot be read, or a record that does not fit the compiled script,
  // gets the box "データの読み込みに失敗しました。" and changes nothing.
  void loadFromSlot(int slot);
  // "タイトルに戻る": the title state from its file, as a load.
  void returnToTitle();

  // Loads a record held in memory as a saved game is loaded: false, with
  // nothing changed, when restoreState refuses it.
  bool loadRecord(const PlayState& record);
  // The record's caption, script, place and pictures become the game's.
  // False, with nothing changed, when the compiled script has no such
  // script, no instruction of it starts at the place, or the unit counter
  // exceeds the script's read units (a damaged file: saves carry no
  // checksum).  The music waits for restoreAudio.
  bool restoreState(const PlayState& record);
  // Plays the record's music and CD track, if it names them.
  void restoreAudio(const PlayState& record);
  // The automatic save and the title state of a game that has not started,
  // with no page start recorded yet.
  void clearRecords();
  // The end of the load transition: the sounds of the loaded record, an
  // empty page and message window, no skipping, and the script running.
  void resumeLoadedGame();

  const PlayState& titleRecord() const { return titleRecord_; }
  const PlayState& autoSaveRecord() const { return autoSaveRecord_; }
  const PlayState& loadedRecord() const { return loadedRecord_; }
  SaveSlots slots() const;

 private:
  bool writeStateFile(std::string_view name, const PlayState& record) const;
  // Reads the file into loadedRecord, restores it and enters the load
  // transition; the failure box with this title otherwise.
  void load(std::string_view name, std::string_view failureTitle);

  Game& game_;
  PlayState titleRecord_;
  PlayState autoSaveRecord_;
  PlayState loadedRecord_;
  bool pageStartRecorded_ = false;
};

}  // namespace vex
