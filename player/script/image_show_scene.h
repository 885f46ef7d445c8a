#pragma once

#include "player/graphics/transition.h"
#include "player/host/scene.h"

#include <cstdint>
#include <memory>

namespace vex {

class PixelBuffer;
class ScriptProgress;

// Puts a new picture on the display with a screen effect.  With fixed
// stepping each 33 ms window timer tick draws one of 16 steps; with timed
// stepping every idle call draws the state for the time elapsed, so the
// effect lasts the configured time.  A click or Control shows the final
// picture at once; so does skipping, or screen effects switched off.
class ImageShowScene : public Scene, private TransitionHost {
 public:
  static constexpr std::uint32_t kSteps = 16;
  static constexpr std::uint32_t kStepPeriodMs = 33;

  ImageShowScene(SceneHost& host, ScriptProgress& script) : Scene(host), script_(script) {}

  // kind: 1 crossfade, 2 fade in, 3 fade out, anything else no effect.
  // Counts the change as a read unit and marks it read.
  void start(PixelBuffer& picture, int kind);

  void onTimer() override;
  int onIdle() override;
  void onLeftClick(std::int32_t, std::int32_t) override { complete(); }
  void onRightClick(std::int32_t, std::int32_t) override { complete(); }
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;

  const Transition* effect() const { return effect_.get(); }

 private:
  bool fixedSteps() const;
  // Draws the effect's current state; false when it is over.
  bool drawStep();
  void presentEffect();
  // Shows the final picture and hands control back.
  void complete();

  void present(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void stopWindowTimer() override;

  ScriptProgress& script_;
  std::unique_ptr<Transition> effect_;
  std::uint32_t startTime_ = 0;
};

}  // namespace vex
