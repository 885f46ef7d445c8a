/*
 * Decides at the start of a read unit whether the script passes it. Control comes before
 * everything else; without it the answer rests on the skip state, the settings and whether the
 * unit was read. An unread unit that halts skipping can also switch the state to Off and put the
 * message page back.
 */
#include "player/script/skip_decision.h"

#include "player/host/scene_host.h"
#include "player/message/message_window.h"
#include "player/platform/virtual_key.h"
#include "player/state/skip_state.h"

namespace vex {

namespace {

void bringPageBack(MessageWindow& window) {
  window.newPage();
  window.redrawPage();
}

void bringPageBackIfHidden(MessageWindow& window) {
  if (!window.isShown()) bringPageBack(window);
}

// Stops skipping at an unread unit.
bool stopAtUnread(SceneHost& host, MessageWindow& window, bool pageOnlyIfHidden) {
  if (pageOnlyIfHidden)
    bringPageBackIfHidden(window);
  else
    bringPageBack(window);
  host.setSkipState(SkipState::Off);
  return false;
}

}  // namespace

bool decideSkip(bool unitRead, SceneHost& host, MessageWindow& window) {
  if (host.isKeyDown(vk::Control)) return true;
  const bool skipUnread = host.settings().skipUnread;
  switch (host.skipState()) {
    case SkipState::Off:
      if (!unitRead || !host.settings().autoSkipRead) return false;
      host.setSkipState(SkipState::AutomaticRead);
      return true;
    case SkipState::ToChoice:
      return skipUnread || unitRead || stopAtUnread(host, window, true);
    case SkipState::ReadOnly:
      return skipUnread || unitRead;
    case SkipState::Hidden:
      return skipUnread || unitRead || stopAtUnread(host, window, false);
    // Stays in this state at an unread unit, so passing resumes at the next read one; skipUnread
    // has no say here.
    case SkipState::AutomaticRead:
      if (unitRead) return true;
      bringPageBackIfHidden(window);
      return false;
  }
  return false;
}

}  // namespace vex
