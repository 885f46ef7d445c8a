#include "player/graphics/pixel_kernels.h"

// The kernels are built twice on x86-64, the wider AVX2 form chosen at run
// time where the processor has it.
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define VEX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VEX_VECTOR_CLONES
#endif

namespace vex {

namespace {

VEX_VECTOR_CLONES void mixBytes(std::uint8_t* out, const std::uint8_t* in, std::size_t count, std::uint16_t multiplier,
                                std::uint16_t offset) {
  for (std::size_t i = 0; i < count; ++i) out[i] = std::uint16_t(in[i] * multiplier + offset) >> 8;
}

VEX_VECTOR_CLONES void mixPixels(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels,
                                 std::uint16_t multiplier, const std::array<std::uint16_t, 3>& offset) {
  const std::uint16_t blue = offset[0], green = offset[1], red = offset[2];
  for (std::size_t i = 0; i < pixels; ++i) {
    out[3 * i] = std::uint16_t(in[3 * i] * multiplier + blue) >> 8;
    out[3 * i + 1] = std::uint16_t(in[3 * i + 1] * multiplier + green) >> 8;
    out[3 * i + 2] = std::uint16_t(in[3 * i + 2] * multiplier + red) >> 8;
  }
}

}  // namespace

VEX_VECTOR_CLONES void blendBytes(std::uint8_t* out, const std::uint8_t* under, const std::uint8_t* over,
                                  std::size_t count, std::uint16_t weight) {
  const std::uint16_t keep = 256 - weight;
  for (std::size_t i = 0; i < count; ++i) out[i] = std::uint16_t(under[i] * keep + over[i] * weight) >> 8;
}

ChannelMix ChannelMix::towardColour(std::uint16_t multiplier, Colour colour, std::uint16_t factor) {
  return {multiplier,
          {std::uint16_t(factor * blueOf(colour)), std::uint16_t(factor * greenOf(colour)),
           std::uint16_t(factor * redOf(colour))}};
}

void ChannelMix::apply(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels) const {
  // Grey offsets treat every byte alike, which vectorises best.
  if (offset[0] == offset[1] && offset[1] == offset[2]) {
    mixBytes(out, in, 3 * pixels, multiplier, offset[0]);
  } else {
    mixPixels(out, in, pixels, multiplier, offset);
  }
}

}  // namespace vex
