/*
 * Fades the composed picture out, stopping the window timer before the effect starts.
 */
#include "player/ui/restart_transition_scene.h"

#include "player/host/scene_host.h"

namespace vex {

void RestartTransitionScene::enter() {
  TransitionScene::enter();
  host().stopWindowTimer();
  startEffect(host().imageScreen(), kFadeOut, false);
}

}  // namespace vex
