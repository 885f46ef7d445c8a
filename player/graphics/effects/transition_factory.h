#pragma once

#include "player/graphics/effects/transition.h"

#include <memory>

namespace vex {

// The screen effect of a kind number: 1 crossfade, 2 fade in from the
// colour, 3 fade out to the colour, anything else no effect.
std::unique_ptr<Transition> makeTransition(int kind);

}  // namespace vex
