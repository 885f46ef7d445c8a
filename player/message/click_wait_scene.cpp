/*
 * Blinks a mark at the main renderer's text cursor until the player ends the wait. enter() places
 * the mark and starts the window timer, whose ticks show its frames; opening a menu stops the
 * timer and onResume() starts it again. endWait() takes the mark off the screen and hands control
 * to the script.
 */
#include "player/message/click_wait_scene.h"

#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/host/text_settings.h"
#include "player/message/message_window.h"
#include "player/platform/virtual_key.h"

namespace vex {

void ClickWaitScene::enter() {
  Scene::enter();
  // Redrawing moves the cursor to the end of the page's text, so this must come before buildMark()
  // reads the cursor for the mark's cell.
  if (!window_.isShown()) {
    window_.newPage();
    window_.redrawPage();
  }
  buildMark();
  host().refreshPointer();
}

void ClickWaitScene::buildMark() {
  TextRenderer& renderer = window_.mainRenderer();
  applyAntialiasSettings(renderer, host().settings());
  const Rect cell = WaitMark::cellFor(renderer, renderer.cursorX, renderer.cursorY, renderer.lineStartX,
                                      renderer.rightLimit, renderer.bottomLimit);
  mark_.build(host().displayScreen(), cell, renderer);
  // Without a mark there is nothing to animate and no timer runs; the wait still ends by input.
  if (mark_.exists()) host().startWindowTimer(kMarkPeriodMs);
}

void ClickWaitScene::onLeftClick(std::int32_t, std::int32_t) { endWait(); }

void ClickWaitScene::onRightClick(std::int32_t, std::int32_t) {
  if (systemMenu_) openAbove(*systemMenu_);
}

void ClickWaitScene::openAbove(Scene& menu) {
  host().stopWindowTimer();
  menu.enter();
}

void ClickWaitScene::onResume() {
  if (mark_.exists()) host().startWindowTimer(kMarkPeriodMs);
}

void ClickWaitScene::onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) {
  if (virtualKey == vk::Escape || virtualKey == vk::Numpad0) onRightClick(x, y);
}

void ClickWaitScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) endWait();
}

void ClickWaitScene::onTimer() {
  mark_.showNextFrame(host().displayScreen());
  const Rect& cell = mark_.cell();
  host().present(cell.x, cell.y, cell.width, cell.height);
}

void ClickWaitScene::endWait() {
  // The mark is wiped while this scene still has control, or it would stay in the picture under
  // the next text. The timer stops before the script takes over, and the unit counts as read only
  // now that the player has moved on.
  mark_.showBare(host().displayScreen());
  const Rect& cell = mark_.cell();
  host().present(cell.x, cell.y, cell.width, cell.height);
  host().stopWindowTimer();
  script_.markUnitRead();
  script_.returnToScript();
}

}  // namespace vex
