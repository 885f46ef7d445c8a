/*
 * Fills the shared slot menu for saving, and turns a chosen row into a question that begins with
 * its slot number.
 */
#include "player/ui/save_menu_scene.h"

#include "common/sjis.h"

#include <string>

namespace vex {

namespace {

const Cp932Text kCaption{"セーブメニュー"};
const Cp932Text kQuestion{"番のファイルに書き込んでもよろしいですか？"};
const Cp932Text kQuestionTitle{"セーブ確認"};

}  // namespace

std::string_view SaveMenuScene::caption() const { return kCaption; }

void SaveMenuScene::addRows() {
  addPreviousPageRow();
  addSlotRows(true);
  addNextPageRow();
}

void SaveMenuScene::chooseSlotRow(int row) {
  // Row 3 of page 2 is slot 8 * 2 + 3 = 19.
  const int slot = slotOfRow(row);
  askAbout(slot, std::to_string(slot) + kQuestion.str(), kQuestionTitle);
}

}  // namespace vex
