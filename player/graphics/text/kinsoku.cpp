/*
 * Answers whether a character may not end or start a line from bit sets with one bit for each
 * 16-bit code, so no code is out of range. Each set is built once, on its method's first call.
 */
#include "player/graphics/text/kinsoku.h"

#include "common/sjis.h"

#include <bitset>
#include <string_view>

namespace vex {

namespace {

using CodeSet = std::bitset<0x10000>;

CodeSet codesOf(std::string_view utf8) {
  const Cp932Text text{utf8};
  const std::string_view bytes = text.view();
  CodeSet codes;
  for (std::size_t position = 0; position < bytes.size(); position = nextCharacter(bytes, position)) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed.
    const auto first = std::uint8_t(bytes[position]);
    const bool twoBytes = characterLength(bytes, position) == 2;
    codes.set(twoBytes ? first << 8 | std::uint8_t(bytes[position + 1]) : first);
  }
  return codes;
}

}  // namespace

bool Kinsoku::isLineEndForbidden(std::uint16_t code) {
  static const CodeSet codes = codesOf("「『（｛〔［【([");
  return codes.test(code);
}

bool Kinsoku::isLineStartForbidden(std::uint16_t code) {
  static const CodeSet codes = codesOf("、。，．・：；！？」』）｝〕］】!?%)],.:;､｡");
  return codes.test(code);
}

}  // namespace vex
