#pragma once

#include "player/graphics/transition.h"

namespace vex {

// Blends from the snapshot of the display to the picture, with the progress
// as the picture's weight. Every step starts again from the snapshot.
class CrossfadeTransition : public Transition {
public:
    bool step() override;
    bool stepSimple() override;

private:
    PixelBuffer band_;
};

}  // namespace vex
