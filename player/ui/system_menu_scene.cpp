/*
 * Builds the menu's rows anew on each entry and turns the command of a chosen row into one of
 * three things: closing the menu, entering another scene on top of it, or asking a yes/no
 * question. What the rows lead to comes from setTargets and is checked for null or empty at the
 * moment of use, so a row stays listed even when it leads nowhere.
 */
#include "player/ui/system_menu_scene.h"

#include "common/sjis.h"
#include "player/host/scene_host.h"
#include "player/ui/message_box_scene.h"
#include "player/locale/ui_text.h"

namespace vex {

namespace {

const Cp932Text kCaption = uiText("システムメニュー");
const Cp932Text kSaveLabel = uiText("保存する");
const Cp932Text kLoadLabel = uiText("読み込む");
const Cp932Text kReturnToTitleLabel = uiText("タイトルに戻る");
const Cp932Text kReturnToStartLabel = uiText("最初に戻る");
const Cp932Text kHideWindowLabel = uiText("ウィンドウを消す");
const Cp932Text kSettingsLabel = uiText("環境設定");
const Cp932Text kQuitLabel = uiText("終了する");
const Cp932Text kBackLabel = uiText("戻る");
const Cp932Text kConfirmTitle = uiText("動作確認");
const Cp932Text kReturnToTitleQuestion = uiText("タイトル画面に戻りますか？");
const Cp932Text kReturnToStartQuestion = uiText("最初に戻りますか？");
constexpr std::string_view kTitleFile = "savedata\\Title.dat";

}  // namespace

void SystemMenuScene::enter() {
  MenuScene::enter();
  releaseItems();
  // Must come before the picture and the rows are drawn, or the saved screen would already show
  // the menu.
  saveScreen();
  showImageScreen();
  drawTitle(kCaption);
  addItem({}, Back, false);
  addItem(kSaveLabel, Save, true);
  addItem(kLoadLabel, Load, true);
  // Checked again at each entry. Exactly one of the two rows is added, so the rows below keep
  // their places either way.
  if (isValidSaveFile(kTitleFile))
    addItem(kReturnToTitleLabel, ReturnToTitle, true);
  else
    addItem(kReturnToStartLabel, ReturnToStart, true);
  addItem(kHideWindowLabel, HideWindow, true);
  addItem(kSettingsLabel, Settings, true);
  addItem(kQuitLabel, Quit, true);
  addItem(kBackLabel, Back, true);
  drawItems();
  host().refreshPointer();
  host().flushInput();
}

void SystemMenuScene::onCommand(std::int32_t command, int row) {
  // Un-highlighted, so that the row shows plain under whatever opens next
  // and when the menu is current again.
  present(items().setHovered(row, false, host().displayScreen()));
  switch (command) {
    case Back:
      close();
      return;
    case Save:
      enterTarget(targets_.saveMenu);
      return;
    case Load:
      enterTarget(targets_.loadMenu);
      return;
    case HideWindow:
      enterTarget(targets_.windowHidden);
      return;
    case Settings:
      enterTarget(targets_.configMenu);
      return;
    case Quit:
      host().confirmExit();
      return;
    case ReturnToTitle:
      ask(kReturnToTitleQuestion, targets_.returnToTitle);
      return;
    case ReturnToStart:
      ask(kReturnToStartQuestion, targets_.returnToStart);
      return;
    default:
      return;
  }
}

void SystemMenuScene::enterTarget(Scene* scene) {
  if (scene) scene->enter();
}

// With an empty action no box appears at all. Otherwise the action is handed to the box and runs
// after a yes, once the box has closed.
void SystemMenuScene::ask(std::string_view text, const std::function<void()>& action) {
  if (!action) return;
  messageBox_.show(text, kConfirmTitle, BoxAction::afterClosing(action), BoxButtons::YesNo, 0);
}

}  // namespace vex
