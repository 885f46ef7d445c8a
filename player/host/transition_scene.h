#pragma once

#include "player/graphics/effects/transition.h"
#include "player/host/scene.h"

#include <cstdint>
#include <memory>

namespace vex {

class PixelBuffer;

// A scene that moves the display to a new picture with a screen effect.
// With fixed stepping each 33 ms window timer tick draws one of 16 steps;
// with timed stepping every idle call draws the state for the time elapsed,
// so that the effect lasts the configured time.  A click shows the final
// picture at once; so does an effect started with screen effects off.
class TransitionScene : public Scene, private TransitionHost {
 public:
  static constexpr std::uint32_t kSteps = 16;
  static constexpr std::uint32_t kStepPeriodMs = 33;
  static constexpr int kCrossfade = 1;
  static constexpr int kFadeIn = 2;
  static constexpr int kFadeOut = 3;

  using Scene::Scene;

  void onTimer() override;
  int onIdle() override;
  void onLeftClick(std::int32_t, std::int32_t) override { complete(); }
  void onRightClick(std::int32_t, std::int32_t) override { complete(); }

  const Transition* effect() const { return effect_.get(); }

 protected:
  // Replaces the effect with a new one of `kind` (kCrossfade, kFadeIn,
  // kFadeOut, anything else none) from what the display shows to `picture`
  // over the whole screen, through black for the fades.  Completes at once
  // when `atOnce`, when screen effects are off or when the window timer
  // cannot be started.
  void startEffect(PixelBuffer& picture, int kind, bool atOnce);
  // Draws the effect's final picture, then completed().
  void complete();
  // The effect is over and the final picture is on the screen.
  virtual void completed() = 0;

 private:
  bool fixedSteps() const;
  // Draws the effect's current state; false when it is over.
  bool drawStep();
  void presentEffect();

  void present(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void stopWindowTimer() override;

  std::unique_ptr<Transition> effect_;
  std::uint32_t startTime_ = 0;
};

}  // namespace vex
