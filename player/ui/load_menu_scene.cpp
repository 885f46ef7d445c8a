/*
 * Fills the load menu's rows and turns a chosen row into a question about its slot. Rows are
 * recognised by their position, so addRows must add them in this fixed order.
 */
#include "player/ui/load_menu_scene.h"

#include "common/sjis.h"
#include "player/persist/save_slots.h"
#include "player/ui/save_slot_label.h"

#include <string>

namespace vex {

namespace {

const Cp932Text kCaption{"ロードメニュー"};
const Cp932Text kQuestion{"番のファイルを読み込んでもよろしいですか？"};
const Cp932Text kAutoSaveQuestion{"自動記録データを読み込んでもよろしいですか？"};
const Cp932Text kQuestionTitle{"ロード確認"};

}  // namespace

std::string_view LoadMenuScene::caption() const { return kCaption; }

void LoadMenuScene::addRows() {
  addPreviousPageRow();
  addSlotRows(false);
  if (!addNextPageRow()) addItem({}, PreviousPage, false);
  // Without a date there is no automatic save to load, and the row is added disabled.
  const std::optional<SystemTime> written = saveDateOf(SaveSlots::autoSaveFileName());
  addItem(autoSaveLabel(written), LoadSlot, written.has_value());
}

void LoadMenuScene::chooseSlotRow(int row) {
  const int slot = row == kAutoSaveRow ? kAutoSaveSlot : slotOfRow(row);
  // The slot number leads the question, so slot 3 asks "3番のファイルを…"; the automatic save has its own
  // wording without a number.
  const std::string question = slot == kAutoSaveSlot ? kAutoSaveQuestion.str() : std::to_string(slot) + kQuestion.str();
  askAbout(slot, question, kQuestionTitle);
}

}  // namespace vex
