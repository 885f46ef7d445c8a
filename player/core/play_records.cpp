/*
 * Captures the game's state into records, writes them to the state folder's files and brings them
 * back. Loading has two halves: load and loadRecord put script and pictures back at once and enter
 * the load transition, and resumeLoadedGame later starts the sounds and the script from
 * loadedRecord_. The read flags are no part of a record; the script runner saves them separately.
 */
#include "player/core/play_records.h"

#include "common/sjis.h"
#include "player/core/game.h"
#include "player/locale/ui_text.h"

namespace vex {

namespace {

const Cp932Text kSavedText = uiText("データを保存しました。");
const Cp932Text kSavedTitle = uiText("保存成功");
const Cp932Text kSaveFailedText = uiText("データの保存に失敗しました。");
const Cp932Text kSaveFailedTitle = uiText("保存失敗");
const Cp932Text kLoadFailedText = uiText("データの読み込みに失敗しました。");
const Cp932Text kLoadFailedTitle = uiText("ロード失敗");
const Cp932Text kTitleLoadFailedTitle = uiText("読み込み失敗");

}  // namespace

// Made anew at each call, so a state folder set after construction is the one used.
SaveSlots PlayRecords::slots() const { return SaveSlots(GamePath(game_.stateFolder())); }

void PlayRecords::recordPageStart() {
  autoSaveRecord_ = game_.captureState();
  pageStartRecorded_ = true;
}

void PlayRecords::writeAutoSave() {
  if (!game_.scriptRunner().header()) return;
  game_.scriptRunner().saveReadFlags();
  writeStateFile(SaveSlots::autoSaveFileName(), autoSaveRecord_);
}

void PlayRecords::writeAutoSaveAtEnd() {
  if (pageStartRecorded_) {
    writeAutoSave();
    return;
  }
  if (game_.scriptRunner().header()) game_.scriptRunner().saveReadFlags();
}

void PlayRecords::recordTitle() {
  titleRecord_ = game_.captureState();
  writeStateFile(SaveSlots::titleFileName(), titleRecord_);
}

bool PlayRecords::writeStateFile(std::string_view name, const PlayState& record) const {
  // The script file's time goes into the file beside the record.
  return slots().write(name, {record, game_.scriptRunner().fileTime()});
}

void PlayRecords::saveToSlot(int slot) {
  const bool saved = writeStateFile(SaveSlots::slotFileName(slot), autoSaveRecord_);
  game_.scriptRunner().saveReadFlags();
  if (!saved) {
    game_.messageBox().show(kSaveFailedText, kSaveFailedTitle, BoxAction::none(), BoxButtons::OkOnly, 0);
    return;
  }
  // The save menu under the notice shows the slot's new date.
  SaveMenuScene& menu = game_.saveMenuScene();
  // Must come before the box is shown, since an open box is itself the current scene.
  if (game_.currentScene() == &menu) menu.showPage();
  game_.messageBox().show(kSavedText, kSavedTitle, BoxAction::none(), BoxButtons::OkOnly, 0);
}

void PlayRecords::loadFromSlot(int slot) {
  if (slot == LoadMenuScene::kAutoSaveSlot)
    load(SaveSlots::autoSaveFileName(), kLoadFailedTitle);
  else
    load(SaveSlots::slotFileName(slot), kLoadFailedTitle);
}

void PlayRecords::returnToTitle() { load(SaveSlots::titleFileName(), kTitleLoadFailedTitle); }

void PlayRecords::load(std::string_view name, std::string_view failureTitle) {
  const auto file = slots().read(name);
  // An unreadable file and a refused record end in the same box; only the title differs.
  if (!file || !loadRecord(file->state))
    game_.messageBox().show(kLoadFailedText, failureTitle, BoxAction::none(), BoxButtons::OkOnly, 0);
}

bool PlayRecords::loadRecord(const PlayState& record) {
  if (!restoreState(record)) return false;
  // Set only once the record is accepted, so a refused one leaves the record loaded before, and
  // set before the transition, whose end reads it.
  loadedRecord_ = record;
  game_.loadTransitionScene().enter();
  return true;
}

bool PlayRecords::restoreState(const PlayState& record) {
  ScriptRunner& runner = game_.scriptRunner();
  // Asked before loadScriptByIndex, so that a record refused here leaves the open script alone.
  if (!runner.canResumeAt(record.scriptIndex, record.position, record.unitCounter)) return false;
  if (!runner.loadScriptByIndex(record.scriptIndex) || !runner.setPc(record.position)) return false;
  runner.setWindowTitle(record.title);
  runner.setUnitCounter(record.unitCounter);
  runner.setInstantText(record.instantText);
  ScriptImages& images = game_.images();
  images.load(record.shownPicture);
  // Both pictures pass through currentPicture, so the shown one is copied to the image screen
  // before the second load replaces it. The second is loaded but not copied.
  images.currentPicture().copyTo(game_.imageScreen());
  images.recordNames(true);
  images.load(record.loadedPicture);
  return true;
}

void PlayRecords::restoreAudio(const PlayState& record) {
  game_.midiPlayer().play(record.midiFile);
  game_.cdPlayer().play(record.cdTrack);
}

// loadedRecord_ is left as it is.
void PlayRecords::clearRecords() {
  titleRecord_ = {};
  autoSaveRecord_ = {};
  pageStartRecorded_ = false;
}

void PlayRecords::resumeLoadedGame() {
  game_.wavePlayer().stop();
  game_.cdPlayer().stop();
  game_.midiPlayer().stop();
  // After the three stops, which would otherwise silence the music just started.
  restoreAudio(loadedRecord_);
  game_.clearPageToPlayOn();
  game_.scriptRunner().enter();
}

}  // namespace vex
