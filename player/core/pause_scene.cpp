#include "player/core/pause_scene.h"

#include "player/core/game.h"
#include "player/core/scene_context.h"

namespace vex {

void PauseScene::activationChanged(bool active, SceneContext* context) {
  if (context->pauseWhenInactive == 0) return;
  Game& owner = *context->game;
  const bool paused = owner.currentScene() == this;
  if (!active && !paused) {
    enter(context);
    owner.pauseWindowTimer();
    owner.pauseTickTimer();
    return;
  }
  if (active && paused) {
    owner.resumeWindowTimer();
    owner.resumeTickTimer();
    owner.presentAll();
    owner.flushInput();
    finish();
  }
}

}  // namespace vex
