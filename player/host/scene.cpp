#include "player/host/scene.h"

#include "player/host/scene_host.h"

namespace vex {

void Scene::enter() {
  previous_ = host_.currentScene();
  host_.setCurrentScene(this);
}

void Scene::onLeftClick(std::int32_t, std::int32_t) {}
void Scene::onRightClick(std::int32_t, std::int32_t) {}
void Scene::onKeyUp(std::uint32_t, std::int32_t, std::int32_t) {}
void Scene::onKeyDown(std::uint32_t, std::int32_t, std::int32_t) {}
void Scene::onMouseMove(std::uint32_t) {}
void Scene::onMouseWheel(std::uint32_t) {}
void Scene::onPaint() { host_.presentAll(); }
void Scene::onClose() { host_.confirmExit(); }
void Scene::onTimer() {}
void Scene::onTick() {}
int Scene::onIdle() { return 0; }
void Scene::onSettingsChanged() {}
void Scene::onResume() {}

void Scene::finish() {
  host_.setCurrentScene(previous_);
  host_.refreshPointer();
  host_.flushInput();
  // Without a previous scene the host has reported the fault instead of
  // switching, and there is nobody to resume.
  if (previous_) previous_->onResume();
}

}  // namespace vex
