#include "player/graphics/lzss_decoder.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vex
