#include "common/sjis.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>

namespace vex {
namespace {

constexpr std::uint8_t asciiLower(std::uint8_t byte) {
  return (byte >= 'A' && byte <= 'Z') ? static_cast<std::uint8_t>(byte + ('a' - 'A')) : byte;
}

// Converts the whole input or nothing: an invalid or unmappable sequence
// fails the conversion rather than being skipped.
std::optional<std::string> convert(const char* to, const char* from, std::string_view input) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string output(input.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::size_t characterLength(std::string_view text, std::size_t position) {
  if (position >= text.size()) return 0;
  if (isLeadByte(static_cast<std::uint8_t>(text[position])) && position + 1 < text.size()) {
    return 2;
  }
  return 1;
}

std::size_t nextCharacter(std::string_view text, std::size_t position) {
  if (position >= text.size()) return text.size();
  return position + characterLength(text, position);
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); i = nextCharacter(a, i)) {
    const auto byteA = static_cast<std::uint8_t>(a[i]);
    const auto byteB = static_cast<std::uint8_t>(b[i]);
    if (characterLength(a, i) == 2) {
      if (byteA != byteB || a[i + 1] != b[i + 1]) return false;
    } else if (asciiLower(byteA) != asciiLower(byteB)) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> cp932ToUtf8(std::string_view cp932) {
  return convert("UTF-8", "CP932", cp932);
}

std::optional<std::string> utf8ToCp932(std::string_view utf8) {
  return convert("CP932", "UTF-8", utf8);
}

Cp932Text::Cp932Text(std::string_view utf8) {
  auto converted = utf8ToCp932(utf8);
  if (!converted) {
    std::fprintf(stderr, "text has no CP932 form: %.*s\n", static_cast<int>(utf8.size()),
                 utf8.data());
    std::abort();
  }
  bytes_ = std::move(*converted);
}

}  // namespace vex
