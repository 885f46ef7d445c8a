/*
 * Checks that two sets of pixel loops, one portable and one for AVX2, give the same bytes for
 * blending, mixing, packing, repeating and interpolating. The fixture's tests feed both sets the
 * same random input and compare whole buffers, so the portable loops serve as the reference. The
 * plain tests at the end need no AVX2: they hold the portable loops to worked values and check
 * which set is active.
 */
#include "player/graphics/pixel_kernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vex {
namespace {

// Random frames of an odd length, so that every kernel also ends in its
// byte-by-byte tail, compared between the AVX2 kernels and the portable
// loops, which the processors without AVX2 use.
constexpr std::size_t kPixels = 3 * 211 + 1;
// 634 pixels make 1902 bytes: 59 full AVX2 registers of 32 bytes and 14 bytes over.
constexpr std::size_t kBytes = 3 * kPixels;

std::vector<std::uint8_t> randomBytes(std::mt19937& random) {
  std::vector<std::uint8_t> bytes(kBytes);
  for (std::uint8_t& byte : bytes) byte = std::uint8_t(random());
  return bytes;
}

// Skipping in SetUp() keeps the test bodies from running, so they may use avx2_ without a null
// check. GoogleTest builds a new fixture for each test, so random_ starts from the same seed
// whichever tests run.
class PixelKernelsTest : public testing::Test {
 protected:
  void SetUp() override {
    avx2_ = avx2PixelKernels();
    if (!avx2_) GTEST_SKIP() << "no AVX2 on this processor";
  }

  const PixelKernelSet& portable_ = portablePixelKernels();
  const PixelKernelSet* avx2_ = nullptr;
  std::mt19937 random_{22};
};

TEST_F(PixelKernelsTest, BlendsAlikeForEveryWeight) {
  // The weight goes up to 256, one more than a byte holds, hence the 16-bit type.
  for (std::uint16_t weight = 1; weight <= 256; ++weight) {
    const std::vector<std::uint8_t> under = randomBytes(random_);
    const std::vector<std::uint8_t> over = randomBytes(random_);
    std::vector<std::uint8_t> expected(kBytes);
    std::vector<std::uint8_t> actual(kBytes);
    portable_.blend(expected.data(), under.data(), over.data(), kBytes, weight);
    avx2_->blend(actual.data(), under.data(), over.data(), kBytes, weight);
    ASSERT_EQ(actual, expected) << "weight " << weight;
  }
}

TEST_F(PixelKernelsTest, BlendsInPlaceAndFromAnyByte) {
  const std::vector<std::uint8_t> under = randomBytes(random_);
  const std::vector<std::uint8_t> over = randomBytes(random_);
  // The destination is also the first input, and it starts off a 32-byte step for 1, 5 and 31.
  // Comparing the vectors from byte 0 also shows a write before the start.
  for (std::size_t start : {0, 1, 5, 31}) {
    std::vector<std::uint8_t> expected = under;
    std::vector<std::uint8_t> actual = under;
    portable_.blend(expected.data() + start, expected.data() + start, over.data(), kBytes - start, 129);
    avx2_->blend(actual.data() + start, actual.data() + start, over.data(), kBytes - start, 129);
    ASSERT_EQ(actual, expected) << "from byte " << start;
  }
}

TEST_F(PixelKernelsTest, MixesAlikeForGreyAndColourOffsets) {
  for (int round = 0; round < 400; ++round) {
    const auto multiplier = std::uint16_t(random_() % 257);
    // multiplier x 255 + offset stays within 16 bits.
    const auto room = std::uint32_t(65535 - multiplier * 255);
    // The largest offset shrinks as the multiplier grows: 256 leaves 65535 - 65280 = 255, while 0
    // leaves the full 65535.
    const auto offset = [&] { return std::uint16_t(random_() % (room + 1)); };
    // Even rounds give the three channels one offset, odd rounds draw one for each, so both forms
    // of a mix are covered.
    const ChannelMix mix = round % 2 == 0 ? ChannelMix::uniform(multiplier, offset())
                                          : ChannelMix{multiplier, {offset(), offset(), offset()}};
    // Between 595 and 634 pixels, so the tail varies in length. The outputs start as copies of the
    // input and are compared in full, which also covers the bytes after the last mixed pixel.
    const std::size_t pixels = kPixels - random_() % 40;
    const std::vector<std::uint8_t> in = randomBytes(random_);
    std::vector<std::uint8_t> expected = in;
    std::vector<std::uint8_t> actual = in;
    portable_.mix(expected.data(), in.data(), pixels, mix);
    avx2_->mix(actual.data(), in.data(), pixels, mix);
    ASSERT_EQ(actual, expected) << "multiplier " << multiplier << ", " << pixels << " pixels";
    // In place, as tints are drawn.
    avx2_->mix(actual.data(), actual.data(), pixels, mix);
    portable_.mix(expected.data(), expected.data(), pixels, mix);
    ASSERT_EQ(actual, expected) << "in place, multiplier " << multiplier;
  }
}

// Every length up to a few steps, each input exactly as long as it says,
// so that a kernel reading past its end shows under the address sanitizer.
TEST_F(PixelKernelsTest, PacksAlikeForEveryLength) {
  for (std::size_t pixels = 0; pixels <= 40; ++pixels) {
    std::vector<std::uint8_t> in = randomBytes(random_);
    in.resize(3 * pixels);
    std::vector<std::uint32_t> expected(pixels);
    std::vector<std::uint32_t> actual(pixels);
    portable_.pack(expected.data(), in.data(), pixels);
    avx2_->pack(actual.data(), in.data(), pixels);
    ASSERT_EQ(actual, expected) << pixels << " pixels";
  }
}

TEST_F(PixelKernelsTest, RepeatsAlikeForEveryMultipleAndLength) {
  for (std::size_t times = 1; times <= 10; ++times) {
    // A 256-bit register holds eight 32-bit pixels: 7, 8 and 9 lie just around one step, and 0
    // must write nothing.
    for (std::size_t pixels : {0, 1, 7, 8, 9, 17, 640}) {
      std::vector<std::uint32_t> in(pixels);
      for (std::uint32_t& pixel : in) pixel = random_();
      std::vector<std::uint32_t> expected(pixels * times);
      std::vector<std::uint32_t> actual(pixels * times);
      portable_.repeat(expected.data(), in.data(), pixels, times);
      avx2_->repeat(actual.data(), in.data(), pixels, times);
      ASSERT_EQ(actual, expected) << pixels << " pixels x " << times;
    }
  }
}

// Taps as a scaler makes them, ending on the row's last pixel with no
// weight: a kernel that read its neighbour there would read past the row.
TEST_F(PixelKernelsTest, InterpolatesAlikeForEveryWeightAndLength) {
  constexpr std::size_t kRow = 37;
  std::vector<std::uint32_t> in(kRow);
  for (std::uint32_t& pixel : in) pixel = random_();
  for (std::size_t count : {0, 1, 7, 8, 9, 31, 64}) {
    std::vector<std::int32_t> first(count);
    std::vector<std::uint16_t> weight(count);
    for (std::size_t i = 0; i < count; ++i) {
      // Spreads the taps evenly from pixel 0 to pixel 36: a count of 8 gives 0, 5, 10, 15, 20, 25,
      // 30, 36. The inner maximum avoids a division by zero for a count of 1, which takes pixel 0.
      first[i] = std::int32_t(i * (kRow - 1) / std::max<std::size_t>(count - 1, 1));
      weight[i] = first[i] == std::int32_t(kRow - 1) ? 0 : std::uint16_t(random_() % 256);
    }
    std::vector<std::uint32_t> expected(count);
    std::vector<std::uint32_t> actual(count);
    portable_.interpolate(expected.data(), in.data(), first.data(), weight.data(), count);
    avx2_->interpolate(actual.data(), in.data(), first.data(), weight.data(), count);
    ASSERT_EQ(actual, expected) << count << " pixels";
  }
}

TEST(PixelKernels, InterpolatingBlendsEachChannelAsBlendingBytesDoes) {
  const std::uint32_t in[] = {0xFF102030u, 0x80F0E0D0u};
  const std::int32_t first[] = {0, 0, 1};
  // Weight 0 must return the tapped pixel unchanged, even for the last one, which has no right
  // neighbour; 64 blends the pair.
  const std::uint16_t weight[] = {0, 64, 0};
  std::uint32_t out[3]{};
  portablePixelKernels().interpolate(out, in, first, weight, 3);
  std::uint8_t blended[4]{};
  blendBytes(blended, reinterpret_cast<const std::uint8_t*>(&in[0]), reinterpret_cast<const std::uint8_t*>(&in[1]), 4,
             64);
  std::uint32_t expected = 0;
  // Puts the blended bytes back together lowest first, the order they have in memory on a
  // little-endian processor.
  for (int i = 0; i < 4; ++i) expected |= std::uint32_t(blended[i]) << (8 * i);
  EXPECT_EQ(out[0], in[0]);
  EXPECT_EQ(out[1], expected);
  EXPECT_EQ(out[2], in[1]);
}

TEST(PixelKernels, PackingMakesOpaqueRedGreenBluePixelsAndRepeatingEnlargesInOrder) {
  const std::uint8_t in[] = {0x01, 0x02, 0x03, 0xFA, 0xFB, 0xFC};
  std::uint32_t packed[2]{};
  portablePixelKernels().pack(packed, in, 2);
  // The first byte of a triple goes to the lowest bits and the third to bits 16 to 23, below an
  // alpha of 0xFF.
  EXPECT_EQ(packed[0], 0xFF030201u);
  EXPECT_EQ(packed[1], 0xFFFCFBFAu);
  std::uint32_t repeated[6]{};
  portablePixelKernels().repeat(repeated, packed, 2, 3);
  EXPECT_EQ(std::vector<std::uint32_t>(repeated, repeated + 6),
            (std::vector<std::uint32_t>{packed[0], packed[0], packed[0], packed[1], packed[1], packed[1]}));
}

TEST(PixelKernels, TheActiveSetIsTheAvx2OneWhereThereIsAvx2) {
  const PixelKernelSet* avx2 = avx2PixelKernels();
  // Compares addresses, not contents: the active set must be the very object that one of the other
  // two functions returns.
  EXPECT_EQ(&activePixelKernels(), avx2 ? avx2 : &portablePixelKernels());
}

}  // namespace
}  // namespace vex
