/*
 * Carries out a menu command by its id. The id is tried first as a plain setting change, then as a
 * reading aid, then as one of the single commands, and last as a language. Setting changes go
 * through the Game's changeSettings, and the current scene is told once afterwards, when the
 * settings are already final.
 */
#include "player/core/menu_commands.h"

#include "common/sjis.h"
#include "player/core/game.h"
#include "player/core/menu_check_marks.h"
#include "player/core/menu_model.h"
#include "player/platform/virtual_key.h"
#include "player/locale/ui_text.h"

namespace vex {

namespace {

const Cp932Text kRestartTitle = uiText("再起動確認");
const Cp932Text kRestartText = uiText("ゲームを再起動しますか？");

void settingsChanged(Game& game) {
  if (Scene* scene = game.currentScene()) scene->onSettingsChanged();
}

// Skipping starts at once: the current scene hears Control pressed.
void tellSkipping(Game& game) {
  if (Scene* scene = game.currentScene()) scene->onKeyDown(vk::Control, 0, 0);
}

void toggle(Game& game, bool Settings::*setting) {
  game.changeSettings([setting](Settings& settings) { settings.*setting = !(settings.*setting); });
}

void setSpeed(Game& game, MessageSpeed speed) {
  game.changeSettings([speed](Settings& settings) { settings.messageSpeed = speed; });
}

// Switching on sets both fields in one change, so automatic skipping and skipping unread text are
// not left on together. Switching off goes through the Game, because skipping that is under way
// has to stop as well.
void toggleAutoSkipRead(Game& game) {
  if (game.settings().autoSkipRead) {
    game.stopAutomaticSkipping();
    return;
  }
  game.changeSettings([](Settings& settings) {
    settings.autoSkipRead = true;
    settings.skipUnread = false;
  });
}

// The setting is read again after the toggle, so only switching it on ends automatic skipping;
// switching it off leaves autoSkipRead as it was.
void toggleSkipUnread(Game& game) {
  toggle(game, &Settings::skipUnread);
  if (game.settings().skipUnread) game.stopAutomaticSkipping();
}

void toggleReadingAid(Game& game, std::uint16_t id) {
  ReadingAidSwitches* switches = game.platform().readingAids;
  const std::size_t aid = id - menu_id::FirstReadingAid;
  // The menu's id range may be wider than the number of aids, so an id past the last switch does
  // nothing.
  if (!switches || aid >= switches->count()) return;
  switches->setOn(aid, !switches->isOn(aid));
  applyReadingAidMarks(switches, game.menu());
}

// Does nothing on the system settings screen, whose end restarts the game anyway. Otherwise the
// restart hangs on the box's action and does not happen here.
void askRestart(Game& game) {
  if (game.currentScene() == &game.systemSettingsScene()) return;
  game.messageBox().show(kRestartText, kRestartTitle, BoxAction::afterClosing([&game] { game.restart(); }),
                         BoxButtons::YesNo, 0);
}

// The commands that only change a setting; true if `id` was one.
bool changeSetting(Game& game, std::uint16_t id) {
  switch (id) {
    case menu_id::SpeedFast:
      setSpeed(game, MessageSpeed::Fast);
      return true;
    case menu_id::SpeedNormal:
      setSpeed(game, MessageSpeed::Normal);
      return true;
    case menu_id::SpeedSlow:
      setSpeed(game, MessageSpeed::Slow);
      return true;
    case menu_id::SpeedNoWait:
      setSpeed(game, MessageSpeed::NoWait);
      return true;
    case menu_id::Antialias:
      toggle(game, &Settings::antialias);
      return true;
    case menu_id::ScreenEffects:
      toggle(game, &Settings::screenEffects);
      return true;
    case menu_id::ContinueAfterChoice:
      toggle(game, &Settings::continueAfterChoice);
      return true;
    case menu_id::AutoSkipRead:
      toggleAutoSkipRead(game);
      return true;
    case menu_id::SkipUnread:
      toggleSkipUnread(game);
      return true;
    default:
      return false;
  }
}

}  // namespace

void runMenuCommand(Game& game, std::uint16_t id) {
  // The scene is told even when the chosen speed was already set.
  if (changeSetting(game, id)) {
    settingsChanged(game);
    return;
  }
  if (id >= menu_id::FirstReadingAid && id <= menu_id::LastReadingAid) {
    toggleReadingAid(game, id);
    return;
  }
  switch (id) {
    case menu_id::Exit:
      if (Scene* scene = game.currentScene()) scene->onClose();
      return;
    case menu_id::Window:
      // Window and FullScreen each name a mode, so they toggle only when the other one is active;
      // ToggleWindowMode switches every time.
      if (game.windowMode().fullScreen()) game.windowMode().toggle();
      return;
    case menu_id::FullScreen:
      if (!game.windowMode().fullScreen()) game.windowMode().toggle();
      return;
    case menu_id::WindowSize1:
    case menu_id::WindowSize2:
    case menu_id::WindowSize3:
      // Needs the three size ids to be consecutive: WindowSize1 gives scale 1, WindowSize3 gives
      // 3.
      game.windowMode().setWindowScale(id - menu_id::WindowSize1 + 1);
      return;
    case menu_id::ScaleInteger:
    case menu_id::ScaleSharp:
    case menu_id::ScaleSmooth:
      game.windowMode().setScaling(*MenuModel::scalingOf(id));
      return;
    case menu_id::SkipToChoice:
      game.setSkipState(SkipState::ToChoice);
      tellSkipping(game);
      return;
    case menu_id::HideMessages:
      // Handled here and not in changeSetting because a skip to the next choice needs one more
      // step: the scene hears Control again, after it has heard of the new setting.
      toggle(game, &Settings::hideMessages);
      settingsChanged(game);
      if (game.skipState() == SkipState::ToChoice) tellSkipping(game);
      return;
    case menu_id::ToggleWindowMode:
      game.windowMode().toggle();
      return;
    case menu_id::Restart:
      askRestart(game);
      return;
    default:
      // The offset is a position in the list of available languages; chooseLanguageFromMenu
      // ignores one past its end.
      if (id >= menu_id::FirstLanguage && id <= menu_id::LastLanguage)
        game.chooseLanguageFromMenu(id - menu_id::FirstLanguage);
      return;
  }
}

}  // namespace vex
