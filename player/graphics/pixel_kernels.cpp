#include "player/graphics/pixel_kernels.h"

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define VEX_AVX2_KERNELS 1
#include <immintrin.h>
#else
#define VEX_AVX2_KERNELS 0
#endif

namespace vex {

namespace {

// The portable kernels: plain loops over bytes, which the compiler turns
// into SSE2 code.

void blendPortable(std::uint8_t* out, const std::uint8_t* under, const std::uint8_t* over, std::size_t count,
                   std::uint16_t weight) {
  const std::uint16_t keep = 256 - weight;
  for (std::size_t i = 0; i < count; ++i) out[i] = std::uint16_t(under[i] * keep + over[i] * weight) >> 8;
}

void mixBytes(std::uint8_t* out, const std::uint8_t* in, std::size_t count, std::uint16_t multiplier,
              std::uint16_t offset) {
  for (std::size_t i = 0; i < count; ++i) out[i] = std::uint16_t(in[i] * multiplier + offset) >> 8;
}

// The channel offsets laid out over 16 pixels, so that whole blocks of
// bytes mix with one contiguous offset row, as the vector units like it.
constexpr std::size_t kBlockPixels = 16;
constexpr std::size_t kBlockBytes = 3 * kBlockPixels;

void mixBlocks(std::uint8_t* out, const std::uint8_t* in, std::size_t bytes, std::uint16_t multiplier,
               const std::uint16_t* offsets) {
  std::size_t at = 0;
  for (; at + kBlockBytes <= bytes; at += kBlockBytes) {
    for (std::size_t i = 0; i < kBlockBytes; ++i)
      out[at + i] = std::uint16_t(in[at + i] * multiplier + offsets[i]) >> 8;
  }
  for (std::size_t i = 0; at + i < bytes; ++i) out[at + i] = std::uint16_t(in[at + i] * multiplier + offsets[i]) >> 8;
}

void mixPortable(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels, const ChannelMix& mix) {
  const auto& offset = mix.offset;
  // Grey offsets treat every byte alike, which vectorises best.
  if (offset[0] == offset[1] && offset[1] == offset[2]) {
    mixBytes(out, in, 3 * pixels, mix.multiplier, offset[0]);
    return;
  }
  std::uint16_t offsets[kBlockBytes];
  for (std::size_t i = 0; i < kBlockBytes; ++i) offsets[i] = offset[i % 3];
  mixBlocks(out, in, 3 * pixels, mix.multiplier, offsets);
}

void packPortable(std::uint32_t* out, const std::uint8_t* in, std::size_t pixels) {
  for (std::size_t i = 0; i < pixels; ++i, in += 3)
    out[i] = 0xFF000000u | std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | in[0];
}

void repeatPortable(std::uint32_t* out, const std::uint32_t* in, std::size_t pixels, std::size_t times) {
  for (std::size_t i = 0; i < pixels; ++i, out += times)
    for (std::size_t copy = 0; copy < times; ++copy) out[copy] = in[i];
}

// Red and blue, then alpha and green, each pair in one multiplication whose
// products cannot meet.
std::uint32_t blendPixel(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue = ((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8 & 0x00FF00FFu;
  const std::uint32_t alphaGreen = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return redBlue | alphaGreen;
}

void interpolatePortable(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* first,
                         const std::uint16_t* weight, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t* pixel = in + first[i];
    out[i] = weight[i] ? blendPixel(pixel[0], pixel[1], weight[i]) : pixel[0];
  }
}

constexpr PixelKernelSet kPortable{blendPortable, mixPortable, packPortable, repeatPortable, interpolatePortable};

#if VEX_AVX2_KERNELS

// The AVX2 kernels take 32 bytes at a time into 16-bit lanes, where the
// products of a byte and a weight of at most 256 fit (the blend pairs each
// byte with the one it is blended with), and pack the 32 results back into
// bytes for one store.

#define VEX_AVX2 __attribute__((target("avx2")))

// 32 bytes as 16-bit lanes: the low and the high 8 bytes of each 128-bit half.
struct Widened {
  __m256i low;
  __m256i high;
};

VEX_AVX2 inline Widened widen(const std::uint8_t* bytes) {
  const __m256i packed = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  const __m256i zero = _mm256_setzero_si256();
  return {_mm256_unpacklo_epi8(packed, zero), _mm256_unpackhi_epi8(packed, zero)};
}

// packus undoes the unpacking half by half, so the bytes come back in order.
VEX_AVX2 inline void narrowStore(std::uint8_t* out, __m256i low, __m256i high) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(low, high));
}

// The blend of a byte pair (under, over): under x (256 - weight) + over x
// weight as the sum of two byte-pair dot products (vpmaddubsw) whose factors
// each add up to 128, (128 - h1, h1) and (128 - h2, h2) with h1 + h2 = weight.
// Each product stays below 32768, the sum below 65536, and the logical
// shift takes its top byte. That needs weights of 2 to 254; the others (full
// strength, the last frames of a timed crossfade) take the plain loop.
constexpr std::uint16_t kFirstPairWeight = 2;
constexpr std::uint16_t kLastPairWeight = 254;

VEX_AVX2 inline __m256i factorPair(std::uint16_t half) {
  return _mm256_set1_epi16(std::int16_t((128 - half) | half << 8));
}

VEX_AVX2 inline __m256i blendPairs(__m256i pairs, __m256i first, __m256i second) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(pairs, first), _mm256_maddubs_epi16(pairs, second)),
                           8);
}

VEX_AVX2 void blendAvx2(std::uint8_t* out, const std::uint8_t* under, const std::uint8_t* over, std::size_t count,
                        std::uint16_t weight) {
  if (weight < kFirstPairWeight || weight > kLastPairWeight) {
    blendPortable(out, under, over, count, weight);
    return;
  }
  const __m256i first = factorPair(std::uint16_t((weight + 1) / 2));
  const __m256i second = factorPair(std::uint16_t(weight / 2));
  std::size_t i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + i));
    const __m256i above = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + i));
    narrowStore(out + i, blendPairs(_mm256_unpacklo_epi8(below, above), first, second),
                blendPairs(_mm256_unpackhi_epi8(below, above), first, second));
  }
  blendPortable(out + i, under + i, over + i, count - i, weight);
}

VEX_AVX2 inline __m256i mixLanes(__m256i in, __m256i multiplier, __m256i offsets) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(in, multiplier), offsets), 8);
}

// The byte of a 32-byte block that 16-bit lane `lane` of its widened low
// (or high) half holds.
constexpr std::size_t byteOfLane(std::size_t lane, bool high) { return (lane < 8 ? lane : lane + 8) + (high ? 8 : 0); }

VEX_AVX2 void mixAvx2(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels, const ChannelMix& mix) {
  const std::size_t count = 3 * pixels;
  // Three blocks of 32 bytes make 96 bytes, whole pixels; block k starts at
  // channel 32k mod 3, and each of its halves needs its own offset row.
  Widened offsets[3];
  for (std::size_t block = 0; block < 3; ++block) {
    alignas(32) std::uint16_t low[16];
    alignas(32) std::uint16_t high[16];
    for (std::size_t lane = 0; lane < 16; ++lane) {
      low[lane] = mix.offset[(32 * block + byteOfLane(lane, false)) % 3];
      high[lane] = mix.offset[(32 * block + byteOfLane(lane, true)) % 3];
    }
    offsets[block] = {_mm256_load_si256(reinterpret_cast<const __m256i*>(low)),
                      _mm256_load_si256(reinterpret_cast<const __m256i*>(high))};
  }
  const __m256i multiplier = _mm256_set1_epi16(std::int16_t(mix.multiplier));
  std::size_t i = 0;
  for (; i + 96 <= count; i += 96) {
    for (std::size_t block = 0; block < 3; ++block) {
      const std::size_t at = i + 32 * block;
      const Widened bytes = widen(in + at);
      narrowStore(out + at, mixLanes(bytes.low, multiplier, offsets[block].low),
                  mixLanes(bytes.high, multiplier, offsets[block].high));
    }
  }
  // i is a multiple of 3: the rest starts with a blue byte.
  for (; i < count; ++i) out[i] = std::uint16_t(in[i] * mix.multiplier + mix.offset[i % 3]) >> 8;
}

// Eight pixels a step: each 128-bit half loads four pixels' twelve bytes
// (the loads reach four bytes past the eighth pixel, so the step needs ten
// pixels left), and one shuffle spreads them into four 32-bit pixels.
VEX_AVX2 void packAvx2(std::uint32_t* out, const std::uint8_t* in, std::size_t pixels) {
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                          0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m256i opaque = _mm256_set1_epi32(std::int32_t(0xFF000000u));
  std::size_t i = 0;
  for (; i + 10 <= pixels; i += 8) {
    const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(in + 3 * i + 12),
                                              reinterpret_cast<const __m128i*>(in + 3 * i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_or_si256(_mm256_shuffle_epi8(bytes, spread), opaque));
  }
  packPortable(out + i, in + 3 * i, pixels - i);
}

// Eight pixels in, 8 x times out: store k of `times` takes the pixels
// (8k + j) / times for j = 0 to 7, one permutation a store.
constexpr std::size_t kMostAvx2Repeats = 8;

VEX_AVX2 void repeatAvx2(std::uint32_t* out, const std::uint32_t* in, std::size_t pixels, std::size_t times) {
  if (times < 2 || times > kMostAvx2Repeats) {
    repeatPortable(out, in, pixels, times);
    return;
  }
  __m256i picks[kMostAvx2Repeats];
  for (std::size_t store = 0; store < times; ++store) {
    alignas(32) std::int32_t lanes[8];
    for (std::size_t j = 0; j < 8; ++j) lanes[j] = std::int32_t((8 * store + j) / times);
    picks[store] = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
  }
  std::size_t i = 0;
  for (; i + 8 <= pixels; i += 8, out += 8 * times) {
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    for (std::size_t store = 0; store < times; ++store)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * store), _mm256_permutevar8x32_epi32(eight, picks[store]));
  }
  repeatPortable(out, in + i, pixels - i, times);
}

// Eight output pixels a step: both neighbours gathered (the second only
// where the weight asks for it), then blended as blendPixel does, lane by
// lane.
VEX_AVX2 void interpolateAvx2(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* first,
                              const std::uint16_t* weight, std::size_t count) {
  const __m256i redBlue = _mm256_set1_epi32(0x00FF00FF);
  const __m256i alphaGreen = _mm256_set1_epi32(std::int32_t(0xFF00FF00u));
  const __m256i whole = _mm256_set1_epi32(256);
  const __m256i one = _mm256_set1_epi32(1);
  const auto* base = reinterpret_cast<const int*>(in);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + i));
    const __m256i share =
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + i)));
    const __m256i keep = _mm256_sub_epi32(whole, share);
    const __m256i blended = _mm256_cmpgt_epi32(share, _mm256_setzero_si256());
    const __m256i a = _mm256_i32gather_epi32(base, at, 4);
    const __m256i b = _mm256_mask_i32gather_epi32(a, base, _mm256_add_epi32(at, one), blended, 4);
    const __m256i low = _mm256_and_si256(
        _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(a, redBlue), keep),
                                           _mm256_mullo_epi32(_mm256_and_si256(b, redBlue), share)),
                          8),
        redBlue);
    const __m256i high = _mm256_and_si256(
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(a, 8), redBlue), keep),
                         _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(b, 8), redBlue), share)),
        alphaGreen);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(low, high));
  }
  interpolatePortable(out + i, in, first + i, weight + i, count - i);
}

#undef VEX_AVX2

constexpr PixelKernelSet kAvx2{blendAvx2, mixAvx2, packAvx2, repeatAvx2, interpolateAvx2};

#endif

}  // namespace

const PixelKernelSet& portablePixelKernels() { return kPortable; }

const PixelKernelSet* avx2PixelKernels() {
#if VEX_AVX2_KERNELS
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported ? &kAvx2 : nullptr;
#else
  return nullptr;
#endif
}

const PixelKernelSet& activePixelKernels() {
  static const PixelKernelSet& active = avx2PixelKernels() ? *avx2PixelKernels() : portablePixelKernels();
  return active;
}

void blendBytes(std::uint8_t* out, const std::uint8_t* under, const std::uint8_t* over, std::size_t count,
                std::uint16_t weight) {
  activePixelKernels().blend(out, under, over, count, weight);
}

void packPixels(std::uint32_t* out, const std::uint8_t* in, std::size_t pixels) {
  activePixelKernels().pack(out, in, pixels);
}

void repeatPixels(std::uint32_t* out, const std::uint32_t* in, std::size_t pixels, std::size_t times) {
  activePixelKernels().repeat(out, in, pixels, times);
}

void interpolatePixels(std::uint32_t* out, const std::uint32_t* in, const std::int32_t* first,
                       const std::uint16_t* weight, std::size_t count) {
  activePixelKernels().interpolate(out, in, first, weight, count);
}

ChannelMix ChannelMix::towardColour(std::uint16_t multiplier, Colour colour, std::uint16_t factor) {
  return {multiplier,
          {std::uint16_t(factor * blueOf(colour)), std::uint16_t(factor * greenOf(colour)),
           std::uint16_t(factor * redOf(colour))}};
}

void ChannelMix::apply(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels) const {
  activePixelKernels().mix(out, in, pixels, *this);
}

}  // namespace vex
