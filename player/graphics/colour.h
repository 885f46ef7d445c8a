#pragma once

#include <cstdint>

namespace vex {

// A colour value as the scripts and settings store it: red in bits 0-7,
// green in bits 8-15, blue in bits 16-23. Pixels in memory are blue, green, red.
using Colour = std::uint32_t;

constexpr std::uint8_t redOf(Colour colour) { return colour & 0xFF; }
constexpr std::uint8_t greenOf(Colour colour) { return (colour >> 8) & 0xFF; }
constexpr std::uint8_t blueOf(Colour colour) { return (colour >> 16) & 0xFF; }

constexpr Colour makeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour(red) | Colour(green) << 8 | Colour(blue) << 16;
}

}  // namespace vex
