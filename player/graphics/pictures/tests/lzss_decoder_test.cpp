#include "player/graphics/pictures/lzss_decoder.h"

#include "player/graphics/pictures/tests/ring_lzss_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct LzssCase {
  const char* what;
  Bytes input;
  std::size_t outputSize;
  Bytes expected;  // the output's first bytes; the rest must stay 0xAA
};

TEST(LzssDecoder, DecodesTokensAndStopsAtTheLastCompleteOne) {
  const LzssCase cases[] = {
      {"literals", {0xFF, 'a', 'b', 'c'}, 8, {'a', 'b', 'c'}},
      {"flag byte with nothing after it", {0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF}, 12, {1, 2, 3, 4, 5, 6, 7, 8}},
      // 'X' lands at window position 4078; the reference reads it back
      // while writing, so it repeats.
      {"trailing reference overlapping its own output", {0x01, 'X', 0xEE, 0xF0}, 8, {'X', 'X', 'X', 'X'}},
      {"reference into the untouched window reads zeros", {0x05, 'A', 0x00, 0x02, 'B'}, 8, {'A', 0, 0, 0, 0, 0, 'B'}},
      {"reference to the position just before the first write reads zeros", {0x00, 0xED, 0xF0}, 4, {0, 0, 0}},
      {"reference without its second byte ends", {0x01, 'A', 0xEE}, 4, {'A'}},
      {"reference cut at the end of the output", {0x01, 'A', 0xEE, 0xFF}, 5, {'A', 'A', 'A', 'A', 'A'}},
      {"output full stops before the input ends", {0xFF, 1, 2, 3, 4}, 2, {1, 2}},
      {"empty input", {}, 4, {}},
  };
  for (const LzssCase& c : cases) {
    Bytes output(c.outputSize, 0xAA);
    EXPECT_EQ(decodeLzss(c.input, output), c.expected.size()) << c.what;
    Bytes expected = c.expected;
    expected.resize(c.outputSize, 0xAA);
    EXPECT_EQ(output, expected) << c.what;
  }
}

// A reference at the far end of the window reaches back exactly 4096 bytes.
TEST(LzssDecoder, WindowWrapsAfterFourThousandNinetySixBytes) {
  Bytes input;
  Bytes expected;
  for (int i = 0; i < 4096; ++i) {
    if (i % 8 == 0) input.push_back(0xFF);
    input.push_back(std::uint8_t(i * 7));
    expected.push_back(std::uint8_t(i * 7));
  }
  // Position 4078 now holds byte 0 again (written at the start) until the
  // reference overwrites it: it reads bytes 0, 1 and 2.
  input.insert(input.end(), {0x00, 0xEE, 0xF0});
  expected.insert(expected.end(), {0, 7, 14});
  Bytes output(expected.size() + 4, 0);
  EXPECT_EQ(decodeLzss(input, output), expected.size());
  output.resize(expected.size());
  EXPECT_EQ(output, expected);
}

// Token streams as an encoder writes them, references mostly to the byte,
// the pixel and the row before and to all lengths, with random bytes mixed
// in for damage.
Bytes randomStream(std::mt19937& random, std::size_t tokens) {
  Bytes stream;
  std::size_t flagAt = 0;
  std::size_t written = 0;
  for (std::size_t token = 0; token < tokens; ++token) {
    if (token % 8 == 0) {
      flagAt = stream.size();
      stream.push_back(0);
    }
    const unsigned kind = random() % 8;
    if (kind < 2) {
      stream[flagAt] |= std::uint8_t(1u << token % 8);
      stream.push_back(std::uint8_t(random() % 4));
      ++written;
      continue;
    }
    const std::size_t distances[] = {1, 2, 3, 7, 8, 9, 17, 1920, std::size_t(random() % 4096 + 1)};
    const std::size_t length = random() % 16 + 3;
    const std::size_t position = (4078 + written - distances[random() % 9]) % 4096;
    stream.push_back(kind == 7 ? std::uint8_t(random()) : std::uint8_t(position & 0xFF));
    stream.push_back(std::uint8_t((position >> 4 & 0xF0) | (length - 3)));
    written += length;
  }
  return stream;
}

TEST(LzssDecoder, MatchesTheRingDecoderOnWholeCutAndDamagedStreams) {
  std::mt19937 random(4096);
  for (int round = 0; round < 300; ++round) {
    Bytes input = randomStream(random, random() % 3000);
    if (round % 3 == 1 && !input.empty()) input.resize(random() % input.size());
    if (round % 3 == 2)
      for (std::uint8_t& byte : input) byte = std::uint8_t(random());
    const std::size_t outputSize = random() % 30000;
    Bytes expected(outputSize, 0xA5);
    Bytes actual(outputSize, 0xA5);
    const std::size_t expectedCount = decodeLzssWithRing(input, expected);
    ASSERT_EQ(decodeLzss(input, actual), expectedCount) << "round " << round;
    ASSERT_EQ(actual, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace vex
