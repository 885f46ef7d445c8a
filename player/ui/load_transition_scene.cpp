/*
 * Crossfades to the composed picture, stopping the window timer before the effect starts.
 */
#include "player/ui/load_transition_scene.h"

#include "player/host/scene_host.h"

namespace vex {

void LoadTransitionScene::enter() {
  TransitionScene::enter();
  host().stopWindowTimer();
  startEffect(host().imageScreen(), kCrossfade, false);
}

}  // namespace vex
