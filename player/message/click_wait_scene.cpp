/*
 * Holds the script at the end of a message, with an animated mark at the text cursor, until the
 * player moves on. The mark is driven by the window timer, which runs only while this scene is on
 * top: opening another scene stops it and onResume starts it again. A click outside the buttons,
 * Control and fast-forward all go through endWait, which either returns to the script or, for a
 * fresh page, just finishes.
 */
#include "player/message/click_wait_scene.h"

#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/host/text_settings.h"
#include "player/message/backlog_scene.h"
#include "player/message/message_window.h"
#include "player/message/quick_button_bar.h"
#include "player/message/quick_menus.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"

namespace vex {

void ClickWaitScene::enterForFreshPage() {
  enter();
  // Set after enter, which clears the flag for an ordinary wait.
  forFreshPage_ = true;
}

void ClickWaitScene::enter() {
  forFreshPage_ = false;
  Scene::enter();
  // The mark is placed from the text cursor, so the page is drawn again before buildMark reads it.
  if (!window_.isShown()) {
    window_.newPage();
    window_.redrawPage();
  }
  buildMark();
  bar().setEnabled(quick_command::FastForward, true);
  bar().setEnabled(quick_command::Backlog, true);
  host().refreshPointer();
}

QuickButtonBar& ClickWaitScene::bar() { return window_.clickWaitBar(); }

void ClickWaitScene::buildMark() {
  TextRenderer& renderer = window_.mainRenderer();
  applyAntialiasSettings(renderer, host().settings());
  const Point cursor = window_.textCursor();
  const Rect cell =
      WaitMark::cellFor(renderer, cursor.x, cursor.y, renderer.lineStartX, renderer.rightLimit, renderer.bottomLimit);
  mark_.build(host().displayScreen(), cell, renderer);
  // Without a mark there is nothing to animate; the wait works the same with no timer.
  if (mark_.exists()) host().startWindowTimer(kMarkPeriodMs);
}

void ClickWaitScene::onLeftClick(std::int32_t, std::int32_t) {
  const std::int32_t command = bar().hoveredCommand();
  switch (command) {
    case quick_command::None:
      endWait();
      return;
    case quick_command::Backlog:
      openBacklog();
      return;
    case quick_command::FastForward:
      fastForward();
      return;
    default:
      // A command without a menu gives null, and the wait simply goes on.
      openFromBar(menus_.forCommand(command));
  }
}

void ClickWaitScene::onRightClick(std::int32_t, std::int32_t) { openAbove(menus_.systemMenu); }

void ClickWaitScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  // Menu keys come first; only a key they do not claim can open the backlog.
  if (const std::optional<Scene*> menu = menus_.forKey(virtualKey)) {
    openAbove(*menu);
    return;
  }
  switch (virtualKey) {
    case vk::PageUp:
    case vk::Up:
    case vk::Numpad8:
      openBacklog();
      return;
    default:
      return;
  }
}

void ClickWaitScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) endWait();
}

void ClickWaitScene::onMouseMove(std::uint32_t position) { bar().pointerHover(position); }

void ClickWaitScene::onMouseWheel(std::uint32_t wheel) {
  if (highSigned(wheel) == kWheelNotch) openBacklog();
}

void ClickWaitScene::placeMarkAgain() {
  // Stopped first because buildMark starts the timer only if there is a mark; otherwise the old
  // timer could tick on without one.
  host().stopWindowTimer();
  buildMark();
}

void ClickWaitScene::onTimer() {
  mark_.showNextFrame(host().displayScreen());
  const Rect& cell = mark_.cell();
  host().present(cell.x, cell.y, cell.width, cell.height);
}

void ClickWaitScene::onResume() {
  if (mark_.exists()) host().startWindowTimer(kMarkPeriodMs);
}

void ClickWaitScene::openAbove(Scene* scene) {
  // Checked before the timer stops: with no scene opened, no onResume would follow to start the
  // mark again.
  if (!scene) return;
  host().stopWindowTimer();
  scene->enter();
}

void ClickWaitScene::openFromBar(Scene* scene) {
  if (!scene) return;
  bar().drawUnhovered();
  openAbove(scene);
}

void ClickWaitScene::openBacklog() {
  openFromBar(&backlog_);
  // Entering a scene returns at once, so this presents the bar while the backlog is open, not
  // after it closes.
  bar().presentBar();
}

void ClickWaitScene::fastForward() {
  bar().drawUnhovered();
  bar().presentBar();
  // Set before endWait, which may hand control back to the script, so that the script goes on
  // already skipping.
  host().setSkipState(SkipState::ToChoice);
  endWait();
}

// Takes the mark off the screen and stops its timer before anything else runs. A wait for a fresh
// page ends there, since the same unit still has text to show; an ordinary one marks the unit read
// and then lets the script go on.
void ClickWaitScene::endWait() {
  mark_.showBare(host().displayScreen());
  const Rect& cell = mark_.cell();
  host().present(cell.x, cell.y, cell.width, cell.height);
  host().stopWindowTimer();
  host().announcePlayerMovedOn();
  if (forFreshPage_) {
    forFreshPage_ = false;
    finish();
    return;
  }
  script_.markUnitRead();
  script_.returnToScript();
}

}  // namespace vex
