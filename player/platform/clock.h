#pragma once

#include <cstdint>

namespace vex {

// Milliseconds since an arbitrary start, wrapping at 2^32 like a system tick
// count.  Screen effects measure elapsed time with it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t milliseconds() const = 0;
};

}  // namespace vex
