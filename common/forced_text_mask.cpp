/*
 * Reads a text mask from the environment: the lookup passes the raw value to a strict parser, and
 * a malformed value comes back as nullopt just like an unset one, so a caller cannot tell them
 * apart.
 */
#include "common/forced_text_mask.h"

#include <cstdio>
#include <cstdlib>

namespace vex {
namespace {

std::optional<unsigned> hexDigit(char character) {
  if (character >= '0' && character <= '9') return unsigned(character - '0');
  if (character >= 'a' && character <= 'f') return unsigned(character - 'a' + 10);
  if (character >= 'A' && character <= 'F') return unsigned(character - 'A' + 10);
  return std::nullopt;
}

}  // namespace

std::optional<TextMask> parseTextMask(std::string_view text) {
  if (text.size() < 3 || text.size() > 4 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  unsigned byte = 0;
  for (const char character : text.substr(2)) {
    const auto digit = hexDigit(character);
    if (!digit) return std::nullopt;
    // At most two digits get here, so the value stays within 0xFF and the cast below loses
    // nothing: "0x5a" gives 5, then 5 << 4 | 10 = 90.
    byte = byte << 4 | *digit;
  }
  return TextMask(std::uint8_t(byte));
}

std::optional<TextMask> forcedTextMask() {
  const char* value = std::getenv(kTextMaskVariable);
  if (!value) return std::nullopt;
  const auto mask = parseTextMask(value);
  static bool told = false;
  if (!mask && !told) {
    std::fprintf(stderr, "%s=%s is no text mask (0x00 to 0xFF): the mask is found from the texts\n",
                 kTextMaskVariable, value);
    told = true;
  }
  return mask;
}

}  // namespace vex
