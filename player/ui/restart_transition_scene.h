#pragma once

#include "player/host/transition_scene.h"

#include <functional>
#include <utility>

namespace vex {

// Goes back to the beginning of the game (the system menu's "最初に戻る"):
// the composed picture fades out to black, which a click ends at once.
// Then `playFromTheStart`, given by the game, stops the sounds, resets the
// pictures, the page and skipping, and runs the first script again; the
// settings and the read flags stay.
class RestartTransitionScene : public TransitionScene {
 public:
  RestartTransitionScene(SceneHost& host, std::function<void()> playFromTheStart)
      : TransitionScene(host), playFromTheStart_(std::move(playFromTheStart)) {}

  // Becomes current over the menus and starts the fade.
  void enter() override;

 private:
  void completed() override { playFromTheStart_(); }

  std::function<void()> playFromTheStart_;
};

}  // namespace vex
