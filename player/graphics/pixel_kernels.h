#pragma once

// The inner loops of blending, tinting and fading, written as plain loops
// over contiguous bytes so that the compiler vectorises them.

#include "player/graphics/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vex {

// out = (under x (256 - weight) + over x weight) >> 8 for each byte, weight
// 1 to 256. out may be under itself.
void blendBytes(std::uint8_t* out, const std::uint8_t* under, const std::uint8_t* over, std::size_t count,
                std::uint16_t weight);

// A per-channel linear mix: out = (multiplier x v + offset[channel]) >> 8 for
// blue, green and red. Callers keep multiplier x 255 + offset within 16 bits.
struct ChannelMix {
  std::uint16_t multiplier = 256;
  std::array<std::uint16_t, 3> offset{};  // blue, green, red

  // offset[channel] = factor x the colour's component.
  static ChannelMix towardColour(std::uint16_t multiplier, Colour colour, std::uint16_t factor);
  static ChannelMix uniform(std::uint16_t multiplier, std::uint16_t offset) {
    return {multiplier, {offset, offset, offset}};
  }

  // Mixes `pixels` 24-bit pixels; out may be in itself.
  void apply(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels) const;
};

}  // namespace vex
