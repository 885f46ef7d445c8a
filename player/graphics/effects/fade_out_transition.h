#pragma once

#include "player/graphics/effects/transition.h"

namespace vex {

// Fades from the picture to the solid colour. Starting it shows the picture
// on the display and fills the picture with the colour, so that finishing
// leaves the plain colour on both.
class FadeOutTransition : public Transition {
 public:
  void start(TransitionHost& host, Surface& target, PixelBuffer& picture,
             const TransitionParameters& parameters) override;
  bool step() override;
  bool stepSimple() override;
};

}  // namespace vex
