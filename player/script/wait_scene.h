#pragma once

#include "player/host/scene.h"

#include <cstdint>

namespace vex {

class ScriptProgress;

// The script's timed wait: n tenths of a second on the window timer.  A left
// click or Control ends it early; skipping, or a wait longer than 30 s,
// ends it at once.
class WaitScene : public Scene {
 public:
  static constexpr std::uint16_t kMaxTenths = 300;
  static constexpr std::uint32_t kTenthMs = 100;

  WaitScene(SceneHost& host, ScriptProgress& script) : Scene(host), script_(script) {}

  // Counts the wait as a read unit and marks it read.
  void start(std::uint16_t tenths);

  void onTimer() override { end(); }
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;

 private:
  // Back to the script runner directly, so queued input stays queued.
  void end();

  ScriptProgress& script_;
};

}  // namespace vex
