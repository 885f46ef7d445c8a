#pragma once

// The start-up advice to play in full screen: a desktop that cannot show the
// whole window, or shows fewer than 24 bits per pixel, gets a question box.

#include "player/platform/display.h"

#include <cstdint>
#include <string_view>

namespace vex {

class FullScreenAdvice {
 public:
  // The question for a desktop and a client size, Shift-JIS; empty when the
  // window fits and the colours are right.
  static std::string_view textFor(const DisplayMode& desktop, std::int32_t width, std::int32_t height);
  // "おおっと"
  static std::string_view title();
};

}  // namespace vex
