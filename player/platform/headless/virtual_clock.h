#pragma once

#include "player/platform/clock.h"

#include <cstdint>

namespace vex {

// A clock that only moves when the test (or the headless runner) moves it.
class VirtualClock final : public Clock {
 public:
  std::uint32_t milliseconds() const override { return std::uint32_t(now_); }
  // Absolute time in ms since the start; never wraps.
  std::uint64_t now() const { return now_; }
  void setNow(std::uint64_t now) { now_ = now; }

 private:
  std::uint64_t now_ = 0;
};

}  // namespace vex
