#include "player/message/click_wait_scene.h"

#include "player/core/game.h"
#include "player/core/scene_context.h"
#include "player/message/message_window.h"
#include "player/platform/virtual_key.h"

namespace vex {

void ClickWaitScene::enter(SceneContext* context) {
  Scene::enter(context);
  MessageWindow& window = game()->messageWindow();
  if (!window.isShown()) {
    window.newPage();
    window.redrawPage();
  }
  buildMark();
  game()->refreshPointer();
}

void ClickWaitScene::buildMark() {
  TextRenderer& renderer = game()->messageWindow().mainRenderer();
  renderer.antiAlias = game()->antialias();
  renderer.antiAliasMethod = context()->antialiasMethod;
  const Rect cell = WaitMark::cellFor(renderer, renderer.cursorX, renderer.cursorY, renderer.lineStartX,
                                      renderer.rightLimit, renderer.bottomLimit);
  mark_.build(game()->displayScreen(), cell, renderer);
  if (mark_.exists()) game()->startWindowTimer(kMarkPeriodMs);
}

void ClickWaitScene::onLeftClick(std::int32_t, std::int32_t) { endWait(); }

void ClickWaitScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) endWait();
}

void ClickWaitScene::onTimer() {
  mark_.showNextFrame(game()->displayScreen());
  const Rect& cell = mark_.cell();
  game()->present(cell.x, cell.y, cell.width, cell.height);
}

void ClickWaitScene::endWait() {
  mark_.showBare(game()->displayScreen());
  const Rect& cell = mark_.cell();
  game()->present(cell.x, cell.y, cell.width, cell.height);
  game()->stopWindowTimer();
  game()->scriptRunner().markUnitRead();
  game()->setCurrentScene(&game()->scriptRunner());
}

}  // namespace vex
