#pragma once

#include "player/host/transition_scene.h"

#include <cstdint>

namespace vex {

class PixelBuffer;
class ScriptProgress;

// Puts a new picture of the script on the display with a screen effect.
// Each change is a read unit: skipping it shows the final picture at once,
// and so do a click and Control.
class ImageShowScene : public TransitionScene {
 public:
  ImageShowScene(SceneHost& host, ScriptProgress& script) : TransitionScene(host), script_(script) {}

  // kind: 1 crossfade, 2 fade in, 3 fade out, anything else no effect.
  // Counts the change as a read unit and marks it read.
  void start(PixelBuffer& picture, int kind);

  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;

 private:
  // Hands control back.
  void completed() override { finish(); }

  ScriptProgress& script_;
};

}  // namespace vex
