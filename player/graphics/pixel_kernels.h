#pragma once

// The inner loops of blending, tinting and fading over contiguous bytes,
// and of turning the picture into the display's pixels and enlarging it.
// Each comes twice on x86-64: as a plain loop that the compiler vectorises
// for every processor (SSE2), and written out for AVX2, 32 bytes a step,
// which the processors that have it use. Both give the same bytes.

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

// A row of 24-bit pixels (blue, green, red bytes) as 32-bit 0xFFRRGGBB
// pixels, the form displays take: opaque, whatever they make of the top byte.
void packPixels(std::uint32_t* out, const std::uint8_t* in, std::size_t pixels);

// Each of `pixels` 32-bit pixels `times` times over, side by side: a row
// enlarged by a whole multiple.  out holds pixels x times.
void repeatPixels(std::uint32_t* out, const std::uint32_t* in, std::size_t pixels, std::size_t times);

// Output pixel i of `count` blends in[first[i]] and in[first[i] + 1] by
// weight[i], 0 to 255 out of 256, channel by channel as blendBytes does: a
// row enlarged by any scale.  A weight of 0 copies in[first[i]] alone and
// reads nothing after it.
void interpolatePixels(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* first,
                       const std::uint16_t* weight, std::size_t count);

// One form of the kernels above.
struct PixelKernelSet {
  void (*blend)(std::uint8_t* out, const std::uint8_t* under, const std::uint8_t* over, std::size_t count,
                std::uint16_t weight);
  void (*mix)(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels, const ChannelMix& mix);
  void (*pack)(std::uint32_t* out, const std::uint8_t* in, std::size_t pixels);
  void (*repeat)(std::uint32_t* out, const std::uint32_t* in, std::size_t pixels, std::size_t times);
  void (*interpolate)(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* first,
                      const std::uint16_t* weight, std::size_t count);
};

// The plain loops, which every processor runs.
const PixelKernelSet& portablePixelKernels();
// The AVX2 kernels, or null when the processor or the build has no AVX2.
const PixelKernelSet* avx2PixelKernels();
// The set blendBytes and ChannelMix::apply use: AVX2 where there is AVX2.
const PixelKernelSet& activePixelKernels();

}  // namespace vex
