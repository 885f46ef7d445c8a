#pragma once

#include "player/graphics/effects/transition.h"

namespace vex {

// Fades from the solid colour to the picture.
class FadeInTransition : public Transition {
 public:
  bool step() override;
  // Reveals the picture over whatever the display shows.
  bool stepSimple() override;
};

}  // namespace vex
