/*
 * Plays one picture change as a scene. start() sets up the effect and may finish it at once;
 * otherwise window timer ticks or idle calls draw it, whichever fixedSteps() selects, until
 * complete() ends the scene.
 */
#include "player/script/image_show_scene.h"

#include "player/graphics/transition_factory.h"
#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/platform/virtual_key.h"

namespace vex {

void ImageShowScene::start(PixelBuffer& picture, int kind) {
  enter();
  effect_ = makeTransition(kind);
  // skipDecision() moves the unit counter to this change and reads its flag, so it must run before
  // markUnitRead(), which marks the unit the counter stands on.
  const bool skip = script_.skipDecision();
  script_.markUnitRead();
  const auto [width, height] = host().screenSize();
  const TransitionParameters whole{kSteps, 0, 0, width, height, 0};
  // Started even when the effect is skipped, because complete() relies on its finish() for the
  // final picture.
  effect_->start(*this, host().displayScreen(), picture, whole);
  if (skip || !host().settings().screenEffects) {
    complete();
    return;
  }
  if (fixedSteps() && !host().startWindowTimer(kStepPeriodMs)) {
    complete();
    return;
  }
  startTime_ = host().now();
}

void ImageShowScene::onTimer() {
  if (!effect_) return;
  // With timed stepping onIdle() does the drawing, so a tick only switches the timer off.
  if (!fixedSteps()) {
    host().stopWindowTimer();
    return;
  }
  if (!drawStep()) {
    complete();
    return;
  }
  effect_->advanceStep();
  presentEffect();
}

int ImageShowScene::onIdle() {
  if (!effect_ || fixedSteps()) return 0;
  host().stopWindowTimer();
  // The state follows from elapsed time, so slow idle calls make coarser steps, not a longer
  // effect.
  effect_->setElapsed(host().now() - startTime_, std::uint32_t(host().settings().transitionTime));
  if (!drawStep()) {
    complete();
    return 1;
  }
  presentEffect();
  return 1;
}

void ImageShowScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) complete();
}

bool ImageShowScene::fixedSteps() const { return !host().settings().transitionStepping; }

bool ImageShowScene::drawStep() {
  return host().settings().transitionRenderer ? effect_->stepSimple() : effect_->step();
}

void ImageShowScene::presentEffect() {
  host().present(effect_->originX(), effect_->originY(), effect_->width(), effect_->height());
}

void ImageShowScene::complete() {
  if (effect_) effect_->finish();
  finish();
}

void ImageShowScene::present(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  host().present(x, y, width, height);
}

void ImageShowScene::stopWindowTimer() { host().stopWindowTimer(); }

}  // namespace vex
