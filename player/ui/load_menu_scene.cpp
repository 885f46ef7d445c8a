/*
 * Fills the load menu with a page of slots and the automatic save, and asks before one is loaded.
 * The rows must be added in a fixed order, since chooseSlotRow() recognises the automatic save by
 * its row number alone.
 */
#include "player/ui/load_menu_scene.h"

#include "common/sjis.h"
#include "player/persist/save_slots.h"
#include "player/ui/save_slot_label.h"
#include "player/locale/ui_text.h"

#include <string>

namespace vex {

namespace {

const Cp932Text kCaption = uiText("ロードメニュー");
// TRANSLATORS: %d is the number of the save slot.
const Cp932Text kQuestion = uiText("%d番のファイルを読み込んでもよろしいですか？");
const Cp932Text kAutoSaveQuestion = uiText("自動記録データを読み込んでもよろしいですか？");
const Cp932Text kQuestionTitle = uiText("ロード確認");

}  // namespace

std::string_view LoadMenuScene::caption() const { return kCaption; }

void LoadMenuScene::addRows() {
  addPreviousPageRow();
  addSlotRows(false);
  // Empty text makes a disabled row, so the command given here is never chosen.
  if (!addNextPageRow()) addItem({}, PreviousPage, false);
  const std::optional<SystemTime> written = saveDateOf(SaveSlots::autoSaveFileName());
  // Without a readable date the row is shown but cannot be chosen.
  addItem(autoSaveLabel(written), LoadSlot, written.has_value());
}

void LoadMenuScene::chooseSlotRow(int row) {
  const int slot = row == kAutoSaveRow ? kAutoSaveSlot : slotOfRow(row);
  const std::string question = slot == kAutoSaveSlot ? kAutoSaveQuestion.str() : numberedUiText(kQuestion, slot);
  askAbout(slot, question, kQuestionTitle);
}

}  // namespace vex
