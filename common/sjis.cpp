/*
 * Walks CP932 text one character at a time, so that a trail byte with the value of a letter,
 * backslash or tilde is not taken for one. Folding, comparison and both display conversions step
 * with nextCharacter. The display conversions pass pieces of the text to cp932ToUtf8 and differ
 * when a piece fails: one returns nullopt, the other writes '?' and goes on.
 */
#include "common/sjis.h"

#include <cstdio>
#include <cstdlib>

namespace vex {
namespace {

constexpr std::uint8_t asciiLower(std::uint8_t byte) {
  return (byte >= 'A' && byte <= 'Z') ? static_cast<std::uint8_t>(byte + ('a' - 'A')) : byte;
}

// The JIS-Roman character of a one-byte character that differs from ASCII;
// null for the others.
const char* jisRomanOf(char byte) {
  switch (byte) {
    case '\x5C':
      return "¥";
    case '\x7E':
      return "‾";
    default:
      return nullptr;
  }
}

}  // namespace

std::size_t characterLength(std::string_view text, std::size_t position) {
  if (position >= text.size()) return 0;
  // The second byte is not checked: 0x81 0x31 counts as one two-byte character although 0x31 is a
  // digit.
  if (isLeadByte(static_cast<std::uint8_t>(text[position])) && position + 1 < text.size()) {
    return 2;
  }
  return 1;
}

std::size_t nextCharacter(std::string_view text, std::size_t position) {
  if (position >= text.size()) return text.size();
  return position + characterLength(text, position);
}

std::string foldAsciiCase(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < text.size(); i = nextCharacter(text, i)) {
    if (characterLength(text, i) == 1) folded[i] = char(asciiLower(std::uint8_t(text[i])));
  }
  return folded;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); i = nextCharacter(a, i)) {
    const auto byteA = static_cast<std::uint8_t>(a[i]);
    const auto byteB = static_cast<std::uint8_t>(b[i]);
    // Lengths are measured on `a` alone. That keeps both texts in step, since lead bytes are not
    // letters and must match exactly before the walk moves on.
    if (characterLength(a, i) == 2) {
      if (byteA != byteB || a[i + 1] != b[i + 1]) return false;
    } else if (asciiLower(byteA) != asciiLower(byteB)) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> cp932ToUtf8JisRoman(std::string_view cp932) {
  std::string utf8;
  std::size_t runStart = 0;  // the bytes iconv is left to convert start here
  for (std::size_t at = 0; at < cp932.size(); at = nextCharacter(cp932, at)) {
    const char* roman = characterLength(cp932, at) == 1 ? jisRomanOf(cp932[at]) : nullptr;
    if (!roman) continue;
    // Converts what precedes the replaced byte; the run is empty when two such bytes adjoin. In 83
    // 5C 5C the first 5C belongs to 83, so the run is 83 5C and only the last byte becomes the yen
    // sign.
    const auto run = cp932ToUtf8(cp932.substr(runStart, at - runStart));
    if (!run) return std::nullopt;
    utf8 += *run;
    utf8 += roman;
    runStart = at + 1;
  }
  const auto rest = cp932ToUtf8(cp932.substr(runStart));
  if (!rest) return std::nullopt;
  return utf8 + *rest;
}

Cp932Text::Cp932Text(std::string_view utf8) {
  auto converted = utf8ToCp932(utf8);
  if (!converted) {
    std::fprintf(stderr, "text has no CP932 form: %.*s\n", static_cast<int>(utf8.size()), utf8.data());
    std::abort();
  }
  bytes_ = std::move(*converted);
}

std::string cp932ToUtf8Lossy(std::string_view cp932) {
  if (auto whole = cp932ToUtf8(cp932)) return *whole;
  std::string utf8;
  // Reached only when the whole text fails. A two-byte character that fails gives one '?' for both
  // its bytes.
  for (std::size_t at = 0; at < cp932.size();) {
    const std::size_t next = nextCharacter(cp932, at);
    const auto character = cp932ToUtf8(cp932.substr(at, next - at));
    utf8 += character ? *character : "?";
    at = next;
  }
  return utf8;
}

std::vector<Cp932Text> cp932Texts(std::initializer_list<std::string_view> utf8) {
  std::vector<Cp932Text> texts;
  texts.reserve(utf8.size());
  for (std::string_view text : utf8) texts.emplace_back(text);
  return texts;
}

}  // namespace vex
