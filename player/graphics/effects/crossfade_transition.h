#pragma once

#include "player/graphics/effects/transition.h"

namespace vex {

// Blends from the snapshot of the display to the picture, with the progress
// as the picture's alpha. Every step starts again from the snapshot, so
// frames do not accumulate error.
class CrossfadeTransition : public Transition {
 public:
  bool step() override;
  bool stepSimple() override;
};

}  // namespace vex
