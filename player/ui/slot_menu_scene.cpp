/*
 * Drives a paged list of save slots: showPage rebuilds the rows, and a chosen row either turns the
 * page or leads through askAbout to the message box and the slot action. The page lasts from one
 * opening to the next, while the selected slot is reset. Row indexes carry meaning, since the slot
 * number is computed from them.
 */
#include "player/ui/slot_menu_scene.h"

#include "common/sjis.h"
#include "player/host/scene_host.h"
#include "player/persist/save_slots.h"
#include "player/ui/message_box_scene.h"
#include "player/ui/save_slot_label.h"

#include <algorithm>

namespace vex {

namespace {

const Cp932Text kPreviousPageLabel{"▲"};
const Cp932Text kNextPageLabel{"▼"};

}  // namespace

void SlotMenuScene::enter() {
  MenuScene::enter();
  releaseItems();
  selectedSlot_ = 0;
  // Has to come before showPage, which paints over the display screen.
  saveScreen();
  showPage();
}

void SlotMenuScene::showPage() {
  // Starts again from the undarkened picture; otherwise drawTitle would darken the screen further
  // at each page turn.
  showImageScreen();
  // setPage takes any number, so one outside 0 to 11 falls back to the first page here.
  if (page_ < 0 || page_ > kLastPage) page_ = 0;
  items().clear();
  drawTitle(caption());
  addRows();
  drawItems();
  host().refreshPointer();
  host().flushInput();
}

void SlotMenuScene::onCommand(std::int32_t command, int row) {
  if (command == commands_.slot)
    chooseSlotRow(row);
  else if (command == commands_.nextPage)
    turnPage(1);
  else if (command == commands_.previousPage)
    turnPage(-1);
}

void SlotMenuScene::addPreviousPageRow() {
  if (page_ == 0)
    addItem({}, commands_.previousPage, false);
  else
    addItem(kPreviousPageLabel, commands_.previousPage, true);
}

bool SlotMenuScene::addNextPageRow() {
  if (page_ == kLastPage) return false;
  addItem(kNextPageLabel, commands_.nextPage, true);
  return true;
}

void SlotMenuScene::addSlotRows(bool emptyEnabled) {
  for (int row = kFirstSlotRow; row < kNextPageRow; ++row) {
    const int slot = slotOfRow(row);
    const std::optional<SystemTime> written = saveDateOf(SaveSlots::slotFileName(slot));
    addItem(slotLabel(slot, written), commands_.slot, emptyEnabled || written.has_value());
  }
}

std::optional<SystemTime> SlotMenuScene::saveDateOf(std::string_view fileName) const {
  if (!isValidSaveFile(fileName)) return std::nullopt;
  return SaveSlots(GamePath(host().stateFolder())).lastWriteTime(fileName);
}

void SlotMenuScene::turnPage(int step) {
  // A step past either end stays on that page and only redraws it.
  page_ = std::clamp(page_ + step, 0, kLastPage);
  showPage();
}

void SlotMenuScene::askAbout(int slot, std::string_view question, std::string_view title) {
  selectedSlot_ = slot;
  const auto answerYes = [this, slot] {
    if (slotAction_) slotAction_(slot);
  };
  // Button 0 is the default, so with confirmation messages off the slot action runs at once,
  // without a question.
  messageBox_.show(question, title, BoxAction::afterClosing(answerYes), BoxButtons::YesNo, 0);
}

}  // namespace vex
