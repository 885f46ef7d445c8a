#pragma once

// Holds the game while the application is inactive: timers paused, input,
// ticks and idle calls ignored (the base behaviour), repaints and the exit
// confirmation still served.

#include "player/host/scene.h"

namespace vex {

class PauseScene : public Scene {
 public:
  using Scene::Scene;

  // Called on every activation change.  Does nothing unless the setting
  // pauseWhenInactive is on.
  void activationChanged(bool active);
};

}  // namespace vex
