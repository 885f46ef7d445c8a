#pragma once

// Holds the game while the application is inactive: timers paused, input,
// ticks and idle calls ignored (the base behaviour), repaints and the exit
// confirmation still served.

#include "player/core/scene.h"

namespace vex {

class PauseScene : public Scene {
 public:
  // Called on every activation change.  Does nothing unless the context's
  // pauseWhenInactive is set.
  void activationChanged(bool active, SceneContext* context);
};

}  // namespace vex
