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

// The channel offsets laid out over 16 pixels, so that whole blocks of
// bytes mix with one contiguous offset row, as the vector units like it.
constexpr std::size_t kBlockPixels = 16;
constexpr std::size_t kBlockBytes = 3 * kBlockPixels;

VEX_VECTOR_CLONES void mixBlocks(std::uint8_t* out, const std::uint8_t* in, std::size_t bytes, std::uint16_t multiplier,
                                 const std::uint16_t* offsets) {
  std::size_t at = 0;
  for (; at + kBlockBytes <= bytes; at += kBlockBytes) {
    for (std::size_t i = 0; i < kBlockBytes; ++i)
      out[at + i] = std::uint16_t(in[at + i] * multiplier + offsets[i]) >> 8;
  }
  for (std::size_t i = 0; at + i < bytes; ++i) out[at + i] = std::uint16_t(in[at + i] * multiplier + offsets[i]) >> 8;
}

void mixPixels(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels, std::uint16_t multiplier,
               const std::array<std::uint16_t, 3>& offset) {
  std::uint16_t offsets[kBlockBytes];
  for (std::size_t i = 0; i < kBlockBytes; ++i) offsets[i] = offset[i % 3];
  mixBlocks(out, in, 3 * pixels, multiplier, offsets);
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
