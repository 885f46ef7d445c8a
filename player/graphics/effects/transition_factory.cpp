/*
 * Makes the effect object for a kind number and hands its ownership to the caller; an unlisted
 * number, 0 or a negative one included, still gives a usable object rather than null.
 */
#include "player/graphics/effects/transition_factory.h"

#include "player/graphics/effects/crossfade_transition.h"
#include "player/graphics/effects/fade_in_transition.h"
#include "player/graphics/effects/fade_out_transition.h"

namespace vex {

std::unique_ptr<Transition> makeTransition(int kind) {
  switch (kind) {
    case 1:
      return std::make_unique<CrossfadeTransition>();
    case 2:
      return std::make_unique<FadeInTransition>();
    case 3:
      return std::make_unique<FadeOutTransition>();
    default:
      return std::make_unique<Transition>();
  }
}

}  // namespace vex
