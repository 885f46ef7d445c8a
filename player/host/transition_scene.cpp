/*
 * Runs a screen effect from one of two drivers, the window timer or the idle call, as the settings
 * say at that moment. Either one draws a state, presents the effect's rectangle and, once
 * drawStep() returns false, goes through complete() to the derived scene's completed().
 */
#include "player/host/transition_scene.h"

#include "player/graphics/effects/transition_factory.h"
#include "player/host/scene_host.h"

namespace vex {

void TransitionScene::startEffect(PixelBuffer& picture, int kind, bool atOnce) {
  effect_ = makeTransition(kind);
  const auto [width, height] = host().screenSize();
  const TransitionParameters whole{kSteps, 0, 0, width, height, 0};
  // Started even when shown at once, since complete() draws the final picture through the effect.
  effect_->start(*this, host().displayScreen(), picture, whole);
  if (atOnce || !host().settings().screenEffects) {
    complete();
    return;
  }
  if (fixedSteps() && !host().startWindowTimer(kStepPeriodMs)) {
    complete();
    return;
  }
  startTime_ = host().now();
}

void TransitionScene::onTimer() {
  if (!effect_) return;
  // Stepping was switched to timed while the timer ran: the timer stops and onIdle carries on from
  // startTime_.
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

int TransitionScene::onIdle() {
  if (!effect_ || fixedSteps()) return 0;
  host().stopWindowTimer();
  // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
  effect_->setElapsed(host().now() - startTime_, std::uint32_t(host().settings().transitionTime));
  if (!drawStep()) {
    complete();
    return 1;
  }
  presentEffect();
  return 1;
}

bool TransitionScene::fixedSteps() const { return !host().settings().transitionStepping; }

bool TransitionScene::drawStep() {
  return host().settings().transitionRenderer ? effect_->stepSimple() : effect_->step();
}

void TransitionScene::presentEffect() {
  host().present(effect_->originX(), effect_->originY(), effect_->width(), effect_->height());
}

void TransitionScene::complete() {
  if (effect_) effect_->finish();
  completed();
}

void TransitionScene::present(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  host().present(x, y, width, height);
}

void TransitionScene::stopWindowTimer() { host().stopWindowTimer(); }

}  // namespace vex
