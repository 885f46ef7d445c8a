#pragma once

#include "player/platform/clock.h"

#include <SDL.h>

namespace vex {

// Milliseconds since SDL started, wrapping at 2^32 like a system tick count.
class SdlClock final : public Clock {
 public:
  std::uint32_t milliseconds() const override { return std::uint32_t(SDL_GetTicks64()); }
};

}  // namespace vex
