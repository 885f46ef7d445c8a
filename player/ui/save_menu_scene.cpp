/*
 * Lays out a page of slots for saving and turns a chosen row into a question about its slot.
 */
#include "player/ui/save_menu_scene.h"

#include "common/sjis.h"
#include "player/locale/ui_text.h"

#include <string>

namespace vex {

namespace {

const Cp932Text kCaption = uiText("セーブメニュー");
// TRANSLATORS: %d is the number of the save slot.
const Cp932Text kQuestion = uiText("%d番のファイルに書き込んでもよろしいですか？");
const Cp932Text kQuestionTitle = uiText("セーブ確認");

}  // namespace

std::string_view SaveMenuScene::caption() const { return kCaption; }

void SaveMenuScene::addRows() {
  // Added first even when blank, because slotOfRow needs the first slot at row 1: row 3 of page 2
  // is slot 19.
  addPreviousPageRow();
  addSlotRows(true);
  addNextPageRow();
}

void SaveMenuScene::chooseSlotRow(int row) {
  const int slot = slotOfRow(row);
  askAbout(slot, numberedUiText(kQuestion, slot), kQuestionTitle);
}

}  // namespace vex
