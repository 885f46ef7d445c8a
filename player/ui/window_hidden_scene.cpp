/*
 * Saves the screen, presents the image screen alone, and closes on either mouse button or one of
 * three keys.
 */
#include "player/ui/window_hidden_scene.h"

#include "player/host/scene_host.h"
#include "player/platform/virtual_key.h"

namespace vex {

void WindowHiddenScene::enter() {
  MenuScene::enter();
  releaseItems();
  // Has to come before showImageScreen, or the message window would be missing from the saved
  // screen.
  saveScreen();
  showImageScreen();
  host().presentAll();
}

void WindowHiddenScene::onLeftClick(std::int32_t, std::int32_t) { close(); }

void WindowHiddenScene::onRightClick(std::int32_t, std::int32_t) { close(); }

void WindowHiddenScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Escape || virtualKey == vk::Space || virtualKey == vk::Numpad0) close();
}

void WindowHiddenScene::onMouseMove(std::uint32_t) {}

}  // namespace vex
