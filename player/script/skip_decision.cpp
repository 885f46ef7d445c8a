#include "player/script/skip_decision.h"

#include "player/core/game.h"
#include "player/platform/virtual_key.h"

namespace vex {

namespace {

void bringPageBack(Game& game) {
  MessageWindow& window = game.messageWindow();
  window.newPage();
  window.redrawPage();
}

void bringPageBackIfHidden(Game& game) {
  if (!game.messageWindow().isShown()) bringPageBack(game);
}

// Stops skipping at an unread unit.
bool stopAtUnread(Game& game, bool pageOnlyIfHidden) {
  if (pageOnlyIfHidden)
    bringPageBackIfHidden(game);
  else
    bringPageBack(game);
  game.setSkipState(int(SkipState::Off));
  return false;
}

}  // namespace

bool decideSkip(Game& game) {
  const bool read = game.scriptRunner().nextUnitIsRead();
  if (game.isKeyDown(vk::Control)) return true;
  const bool skipUnread = game.context().skipUnread != 0;
  switch (SkipState(game.skipState())) {
    case SkipState::Off:
      if (!read || !game.autoSkipRead()) return false;
      game.setSkipState(int(SkipState::AutomaticRead));
      return true;
    case SkipState::ToChoice:
      return skipUnread || read || stopAtUnread(game, true);
    case SkipState::ReadOnly:
      return skipUnread || read;
    case SkipState::Hidden:
      return skipUnread || read || stopAtUnread(game, false);
    case SkipState::AutomaticRead:
      if (read) return true;
      bringPageBackIfHidden(game);
      return false;
  }
  return false;
}

}  // namespace vex
