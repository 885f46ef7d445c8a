#include "player/core/scene.h"

#include "player/core/game.h"
#include "player/core/scene_context.h"

namespace vex {

void Scene::enter(SceneContext* context) {
  context_ = context;
  game_ = context->game;
  previous_ = game_->currentScene();
  game_->setCurrentScene(this);
}

void Scene::onLeftClick(std::int32_t, std::int32_t) {}
void Scene::onRightClick(std::int32_t, std::int32_t) {}
void Scene::onKeyUp(std::uint32_t, std::int32_t, std::int32_t) {}
void Scene::onKeyDown(std::uint32_t, std::int32_t, std::int32_t) {}
void Scene::onMouseMove(std::uint32_t) {}
void Scene::onMouseWheel(std::uint32_t) {}
void Scene::onPaint() { game_->presentAll(); }
void Scene::onClose() { game_->confirmExit(); }
void Scene::onTimer() {}
void Scene::onTick() {}
int Scene::onIdle() { return 0; }
void Scene::onSettingsChanged() {}
void Scene::onResume() {}

void Scene::finish() {
  game_->setCurrentScene(previous_);
  game_->refreshPointer();
  game_->flushInput();
  // Without a previous scene the Game has reported the fault instead of
  // switching, and there is nobody to resume.
  if (previous_) previous_->onResume();
}

}  // namespace vex
