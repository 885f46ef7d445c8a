#include "player/graphics/effects/fade_out_transition.h"

#include <algorithm>

namespace vex {

namespace {

// A channel value v becomes ((256 - p) v) >> 8 to black, ((256 - p) v + 256 p) >> 8 to
// white, ((256 - p) v + p k) >> 8 to any other colour with component k.
ChannelMix fadeOutMix(Colour colour, std::uint16_t p) {
  const auto keep = std::uint16_t(256 - p);
  if (colour == 0) return ChannelMix::uniform(keep, 0);
  if (colour == 0xFFFFFF) return ChannelMix::uniform(keep, std::uint16_t(p * 256));
  return ChannelMix::towardColour(keep, colour, p);
}

}  // namespace

void FadeOutTransition::start(TransitionHost& host, Surface& target, PixelBuffer& picture,
                              const TransitionParameters& parameters) {
  storeParameters(host, target, picture, parameters);
  picture.copyRect(target, originX_, originY_, width_, height_, originX_, originY_);
  picture.tintRect(originX_, originY_, width_, height_, colour_, 255);
  host.present(originX_, originY_, width_, height_);
  takeSnapshot();
}

bool FadeOutTransition::step() {
  if (isOver()) return false;
  // Beyond 255 the white mix would overflow; the last frames never get there.
  mixRect(snapshot_, fadeOutMix(colour_, std::uint16_t(std::min(progress_, complete - 1))));
  return true;
}

bool FadeOutTransition::stepSimple() { return drawPatternPhase(nullptr); }

}  // namespace vex
