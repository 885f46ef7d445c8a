#include "player/graphics/effects/crossfade_transition.h"

#include <algorithm>
#include <cstring>

namespace vex {

bool CrossfadeTransition::step() {
  if (isOver()) return false;
  // Alpha 0 shows the snapshot itself; from 255 on the picture itself.
  const auto weight = std::uint16_t(std::min<std::uint32_t>(progress_, 255) + 1);
  const std::size_t rowBytes = std::size_t(width_) * 3;
  // Bottom row first: rows lie bottom-up, so the memory is read in order.
  for (std::int32_t y = originY_ + height_ - 1; y >= originY_; --y) {
    std::uint8_t* out = target_->pixelAddress(originX_, y);
    const std::uint8_t* under = snapshot_.pixelAddress(originX_, y);
    if (progress_ == 0) {
      std::memcpy(out, under, rowBytes);
    } else {
      blendBytes(out, under, picture_->pixelAddress(originX_, y), rowBytes, weight);
    }
  }
  return true;
}

bool CrossfadeTransition::stepSimple() { return drawPatternPhase(picture_); }

}  // namespace vex
