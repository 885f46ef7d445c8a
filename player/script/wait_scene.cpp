#include "player/script/wait_scene.h"

#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/platform/virtual_key.h"

namespace vex {

void WaitScene::start(std::uint16_t tenths) {
  enter();
  const bool skip = script_.skipDecision();
  script_.markUnitRead();
  // A timer that cannot start would leave the game waiting for a click.
  if (skip || tenths > kMaxTenths || !host().startWindowTimer(tenths * kTenthMs)) finish();
}

void WaitScene::onLeftClick(std::int32_t, std::int32_t) { end(); }

void WaitScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) end();
}

void WaitScene::end() {
  host().stopWindowTimer();
  script_.returnToScript();
}

}  // namespace vex
