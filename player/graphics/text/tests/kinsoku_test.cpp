/*
 * Checks Kinsoku's line-start and line-end rules on sample characters, written in UTF-8 and turned
 * into CP932 codes before the look-up.
 */
#include "player/graphics/text/kinsoku.h"

#include "common/sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

// A two-byte character is packed lead byte first: あ, bytes 0x82 0xA0, gives 0x82A0, while "A"
// stays 0x41.
std::vector<std::uint16_t> codesOf(const char* utf8) {
  const Cp932Text text{utf8};
  std::vector<std::uint16_t> codes;
  const std::string_view bytes = text.view();
  for (std::size_t i = 0; i < bytes.size(); i = nextCharacter(bytes, i)) {
    const auto first = std::uint8_t(bytes[i]);
    codes.push_back(characterLength(bytes, i) == 2 ? std::uint16_t(first << 8 | std::uint8_t(bytes[i + 1])) : first);
  }
  return codes;
}

TEST(KinsokuTest, TablesHoldFullAndHalfWidthFormsAndNothingElse) {
  // Both rules are asked about each code, so a bracket entered in the wrong table fails as well as
  // a missing one.
  for (std::uint16_t code : codesOf("「『（｛〔［【([")) {
    EXPECT_TRUE(Kinsoku::isLineEndForbidden(code)) << std::hex << code;
    EXPECT_FALSE(Kinsoku::isLineStartForbidden(code)) << std::hex << code;
  }
  for (std::uint16_t code : codesOf("、。，．・：；！？」』）｝〕］】!?%)],.:;､｡")) {
    EXPECT_TRUE(Kinsoku::isLineStartForbidden(code)) << std::hex << code;
    EXPECT_FALSE(Kinsoku::isLineEndForbidden(code)) << std::hex << code;
  }
  // These may stand at either end of a line, the long vowel mark and straight quotes included.
  for (std::uint16_t code : codesOf("あ漢Aｱ ー\"'")) {
    EXPECT_FALSE(Kinsoku::isLineStartForbidden(code)) << std::hex << code;
    EXPECT_FALSE(Kinsoku::isLineEndForbidden(code)) << std::hex << code;
  }
}

}  // namespace
}  // namespace vex
