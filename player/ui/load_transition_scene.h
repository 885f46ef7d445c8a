#pragma once

#include "player/host/transition_scene.h"

#include <functional>
#include <utility>

namespace vex {

// Brings a restored game on the screen: a crossfade from what the screen
// shows to the composed picture of the restored state, which a click ends
// at once.  Then `resume`, given by the game, puts the sound and the message
// window back and hands control to the script.
class LoadTransitionScene : public TransitionScene {
 public:
  LoadTransitionScene(SceneHost& host, std::function<void()> resume)
      : TransitionScene(host), resume_(std::move(resume)) {}

  // Becomes current over the menus and starts the crossfade.
  void enter() override;

 private:
  void completed() override { resume_(); }

  std::function<void()> resume_;
};

}  // namespace vex
