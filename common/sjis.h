#pragma once

// Shift-JIS (code page 932) text: character stepping, ASCII case folding that
// leaves double-byte characters alone, and conversion to and from UTF-8 at
// the program's edges (file names, fonts, window titles, the terminal).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// 0x81-0x9F and 0xE0-0xFC start a two-byte character.
constexpr bool isLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Bytes of the character at `position`: 2 for a lead byte followed by another
// byte, 1 otherwise (a lone lead byte at the end counts as one byte), 0 at or
// past the end.  Stepping by it never leaves the buffer.
std::size_t characterLength(std::string_view text, std::size_t position);
// The position of the next character; text.size() at most.
std::size_t nextCharacter(std::string_view text, std::size_t position);

// Equality with ASCII letters compared case-blind; the second byte of a
// double-byte character is compared exactly even when it looks like a letter.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);
// The text with its one-byte ASCII letters in lower case and its double-byte
// characters kept: two texts are equal ASCII case ignored exactly when their
// folded forms are equal, and a folded form begins another exactly when the
// texts are equal over the first one's length.
std::string foldAsciiCase(std::string_view text);

// Conversions through glibc iconv ("CP932").  nullopt when the input is not
// valid in its encoding or has no counterpart in the other.
std::optional<std::string> cp932ToUtf8(std::string_view cp932);
std::optional<std::string> utf8ToCp932(std::string_view utf8);
// CP932 bytes as UTF-8 for the screen or the terminal; a byte or character
// with no UTF-8 form becomes '?', so a stray byte never hides the rest.
std::string cp932ToUtf8Lossy(std::string_view cp932);
// Text as a Japanese reader sees it drawn: the one-byte half is JIS-Roman, so
// 0x5C is the yen sign (U+00A5) and 0x7E the overline (U+203E) instead of the
// backslash and the tilde that iconv gives; trail bytes of double-byte
// characters are not touched.  For glyphs and the window title, never for
// file names, where 0x5C separates folders.
std::optional<std::string> cp932ToUtf8JisRoman(std::string_view cp932);

// One of the system's own texts, written in the source as UTF-8 and held as
// CP932 bytes, converted once on construction:
//   static const Cp932Text kForcedEnd{"強制終了"};
// A literal with no CP932 form is a programming error and aborts.
class Cp932Text {
 public:
  explicit Cp932Text(std::string_view utf8);

  const char* c_str() const { return bytes_.c_str(); }
  std::size_t size() const { return bytes_.size(); }
  std::string_view view() const { return bytes_; }
  const std::string& str() const { return bytes_; }
  operator std::string_view() const { return bytes_; }

 private:
  std::string bytes_;
};

// A list of the system's texts, each converted as Cp932Text.
std::vector<Cp932Text> cp932Texts(std::initializer_list<std::string_view> utf8);

}  // namespace vex
