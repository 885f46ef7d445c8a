#include "player/script/image_show_scene.h"

#include "player/host/script_progress.h"
#include "player/platform/virtual_key.h"

namespace vex {

void ImageShowScene::start(PixelBuffer& picture, int kind) {
  enter();
  const bool skip = script_.skipDecision();
  script_.markUnitRead();
  startEffect(picture, kind, skip);
}

void ImageShowScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) complete();
}

}  // namespace vex
