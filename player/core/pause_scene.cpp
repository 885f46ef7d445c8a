/*
 * Makes this scene current and pauses both timers when the application goes inactive, and undoes
 * that when it becomes active again.
 */
#include "player/core/pause_scene.h"

#include "player/host/scene_host.h"

namespace vex {

void PauseScene::activationChanged(bool active) {
  SceneHost& owner = host();
  if (!owner.settings().pauseWhenInactive) return;
  const bool paused = owner.currentScene() == this;
  // A repeated inactive notice finds this scene current and does not enter it twice.
  if (!active && !paused) {
    enter();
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
