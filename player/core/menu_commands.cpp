#include "player/core/menu_commands.h"

#include "common/sjis.h"
#include "player/core/game.h"
#include "player/core/menu_model.h"
#include "player/platform/virtual_key.h"

namespace vex {

namespace {

const Cp932Text kRestartTitle{"再起動確認"};
const Cp932Text kRestartText{"ゲームを再起動しますか？"};

void settingsChanged(Game& game) {
  if (Scene* scene = game.currentScene()) scene->onSettingsChanged();
}

// Skipping starts at once: the current scene hears Control pressed.
void tellSkipping(Game& game) {
  if (Scene* scene = game.currentScene()) scene->onKeyDown(vk::Control, 0, 0);
}

void toggleAutoSkipRead(Game& game) {
  if (game.autoSkipRead()) {
    game.setAutoSkipRead(false);
    return;
  }
  game.setAutoSkipRead(true);
  game.context().skipUnread = 0;
  game.checkMenuItem(menu_id::SkipUnread, false);
}

void toggleSkipUnread(Game& game) {
  SceneContext& context = game.context();
  context.skipUnread = context.skipUnread ? 0 : 1;
  game.checkMenuItem(menu_id::SkipUnread, context.skipUnread != 0);
  if (context.skipUnread) game.setAutoSkipRead(false);
}

void askRestart(Game& game) {
  if (game.currentScene() == game.systemSettingsScene()) return;
  // Restarting is not built yet: "は　い" only closes the box.
  game.messageBox().show(kRestartText, kRestartTitle, BoxAction::none(), BoxButtons::YesNo, 0);
}

// The commands that only change a setting; true if `id` was one.
bool changeSetting(Game& game, std::uint16_t id) {
  switch (id) {
    case menu_id::SpeedFast:
      game.setMessageSpeed(12);
      return true;
    case menu_id::SpeedNormal:
      game.setMessageSpeed(36);
      return true;
    case menu_id::SpeedSlow:
      game.setMessageSpeed(96);
      return true;
    case menu_id::SpeedNoWait:
      game.setMessageSpeed(0);
      return true;
    case menu_id::Antialias:
      game.setAntialias(!game.antialias());
      return true;
    case menu_id::ScreenEffects:
      game.setScreenEffects(!game.screenEffects());
      return true;
    case menu_id::ContinueAfterChoice:
      game.setContinueAfterChoice(!game.continueAfterChoice());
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
  if (changeSetting(game, id)) {
    settingsChanged(game);
    return;
  }
  switch (id) {
    case menu_id::Exit:
      if (Scene* scene = game.currentScene()) scene->onClose();
      return;
    case menu_id::Window:
      if (game.windowMode().fullScreen()) game.windowMode().toggle();
      return;
    case menu_id::FullScreen:
      if (!game.windowMode().fullScreen()) game.windowMode().toggle();
      return;
    case menu_id::SkipToChoice:
      game.setSkipState(1);
      tellSkipping(game);
      return;
    case menu_id::HideMessages:
      game.setHideMessages(!game.hideMessages());
      settingsChanged(game);
      if (game.skipState() == 1) tellSkipping(game);
      return;
    case menu_id::ToggleWindowMode:
      game.windowMode().toggle();
      return;
    case menu_id::Restart:
      askRestart(game);
      return;
    default:
      return;
  }
}

}  // namespace vex
