#include "player/script/wait_scene.h"

#include "player/core/game.h"
#include "player/platform/virtual_key.h"

namespace vex {

void WaitScene::start(SceneContext* context, std::uint16_t tenths) {
  enter(context);
  Game& game = *this->game();
  const bool skip = game.skipDecision();
  game.scriptRunner().markUnitRead();
  // A timer that cannot start would leave the game waiting for a click.
  if (skip || tenths > kMaxTenths || !game.startWindowTimer(tenths * kTenthMs)) finish();
}

void WaitScene::onLeftClick(std::int32_t, std::int32_t) { end(); }

void WaitScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) end();
}

void WaitScene::end() {
  game()->stopWindowTimer();
  game()->setCurrentScene(&game()->scriptRunner());
}

}  // namespace vex
