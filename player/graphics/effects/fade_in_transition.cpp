#include "player/graphics/effects/fade_in_transition.h"

#include <algorithm>

namespace vex {

namespace {

// A channel value v becomes (p v) >> 8 from black, (p v + (255 - p) 255) >> 8 from white,
// (p v + (256 - p) k) >> 8 from any other colour with component k.
ChannelMix fadeInMix(Colour colour, std::uint16_t p) {
  if (colour == 0) return ChannelMix::uniform(p, 0);
  if (colour == 0xFFFFFF) return ChannelMix::uniform(p, std::uint16_t(std::max(255 - p, 0) * 255));
  return ChannelMix::towardColour(p, colour, std::uint16_t(256 - p));
}

}  // namespace

bool FadeInTransition::step() {
  if (isOver()) return false;
  mixRect(*picture_, fadeInMix(colour_, std::uint16_t(std::min(progress_, complete))));
  return true;
}

bool FadeInTransition::stepSimple() { return drawPatternPhase(picture_); }

}  // namespace vex
