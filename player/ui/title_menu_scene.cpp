/*
 * Fills a menu with two buttons: one opens the load menu on top, the other wipes the buttons and
 * hands control back to the script.
 */
#include "player/ui/title_menu_scene.h"

#include "common/sjis.h"
#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/locale/ui_text.h"

namespace vex {

namespace {

const Cp932Text kStartLabel = uiText("最初から始める");
const Cp932Text kContinueLabel = uiText("途中から始める");

}  // namespace

void TitleMenuScene::enter() {
  MenuScene::enter();
  releaseItems();
  // Rows 0 to 6 are blank, which puts the start button at row 7, the kStartRow that onCommand()
  // tests for.
  for (int row = 0; row < kStartRow; ++row) addItem({}, 0, false);
  addItem(kStartLabel, kStartCommand, true);
  addItem(kContinueLabel, kContinueCommand, true);
  drawItems();
  host().refreshPointer();
  host().cancelSkip();
}

void TitleMenuScene::onRightClick(std::int32_t, std::int32_t) {}

void TitleMenuScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) { moveSelection(virtualKey); }

void TitleMenuScene::onCommand(std::int32_t command, int row) {
  if (command == kContinueCommand) {
    // Returns even without a load menu, so continuing cannot reach start().
    if (loadMenu_) loadMenu_->enter();
    return;
  }
  if (row == kStartRow) start();
}

void TitleMenuScene::start() {
  present(items().eraseAll(host().displayScreen()));
  close();
  script_.returnToScript();
}

}  // namespace vex
