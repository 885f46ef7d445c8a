#include "player/script/image_show_scene.h"

#include "player/core/game.h"
#include "player/core/scene_context.h"
#include "player/graphics/transition_factory.h"
#include "player/platform/clock.h"
#include "player/platform/virtual_key.h"

namespace vex {

void ImageShowScene::start(SceneContext* context, PixelBuffer& picture, int kind) {
  enter(context);
  Game& game = *this->game();
  effect_ = makeTransition(kind);
  const bool skip = game.skipDecision();
  game.scriptRunner().markUnitRead();
  const TransitionParameters whole{kSteps, 0, 0, Game::kWidth, Game::kHeight, 0};
  effect_->start(*this, game.displayScreen(), picture, whole);
  if (skip || !game.screenEffects()) {
    complete();
    return;
  }
  if (fixedSteps() && !game.startWindowTimer(kStepPeriodMs)) {
    complete();
    return;
  }
  startTime_ = now();
}

void ImageShowScene::onTimer() {
  if (!effect_) return;
  if (!fixedSteps()) {
    game()->stopWindowTimer();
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
  game()->stopWindowTimer();
  effect_->setElapsed(now() - startTime_, std::uint32_t(context()->transitionTime));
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

bool ImageShowScene::fixedSteps() const { return context()->transitionStepping == 0; }

std::uint32_t ImageShowScene::now() const { return game()->platform().clock->milliseconds(); }

bool ImageShowScene::drawStep() { return context()->transitionRenderer == 1 ? effect_->stepSimple() : effect_->step(); }

void ImageShowScene::presentEffect() {
  game()->present(effect_->originX(), effect_->originY(), effect_->width(), effect_->height());
}

void ImageShowScene::complete() {
  if (effect_) effect_->finish();
  finish();
}

void ImageShowScene::present(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  game()->present(x, y, width, height);
}

void ImageShowScene::stopWindowTimer() { game()->stopWindowTimer(); }

}  // namespace vex
