#pragma once

// Scenario sources are Shift-JIS; authors whose editors write UTF-8 may keep
// them in UTF-8 instead.  A source is turned into the Shift-JIS bytes the
// translator reads before it is translated: Shift-JIS passes unchanged, UTF-8
// loses its byte-order mark and is converted character by character.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

enum class SourceEncoding { Auto, ShiftJis, Utf8 };

// "auto", "sjis" or "utf-8" (also "shift-jis", "utf8"), ASCII case ignored.
std::optional<SourceEncoding> parseSourceEncoding(std::string_view name);

// What Auto takes a source for: UTF-8 when it starts with a UTF-8 byte-order
// mark, or when its bytes are valid UTF-8 with non-ASCII characters and do
// not read as well as Shift-JIS: either they are not valid Shift-JIS at all,
// or they write words of Latin, Greek or Cyrillic letters ("Café"), or their
// Shift-JIS reading is made of rarer characters (half-width kana,
// second-level kanji, Greek, box drawing) than their UTF-8 reading, which is
// weighed the same way; by a clear margin when the UTF-8 reading writes no
// Japanese.  Everything else is Shift-JIS.
SourceEncoding guessSourceEncoding(std::span<const std::uint8_t> source);

// Why a source cannot be read as Shift-JIS, and the line that shows it.
struct SourceDecodingError {
  enum class Kind {
    NotUtf8,        // a UTF-8 source holds bytes that are not UTF-8
    NotInShiftJis,  // a UTF-8 character Shift-JIS has no code for
    Mixed,          // lines of UTF-8 and lines that cannot be UTF-8
    Utf16,          // in the guess: a source saved as UTF-16
    EucJp,          // in the guess: a source saved as EUC-JP
  };

  Kind kind;
  int lineNumber;          // the line named, from 1
  char32_t codePoint = 0;  // NotInShiftJis: the character
  int utf8LineNumber = 0;  // Mixed: the first line written in UTF-8

  // The box text, "N行目\n..." in CP932.
  std::string message() const;
};

struct ShiftJisSource {
  std::vector<std::uint8_t> bytes;  // empty when there is an error
  std::optional<SourceDecodingError> error;
};

// The source as Shift-JIS.  A UTF-8 source with a character that Shift-JIS
// cannot hold, or with bytes that are not UTF-8, gives an error that names
// the line.  So does, in the guess, a source that mixes the two: lines of
// well-formed UTF-8 that read as UTF-8 better than as Shift-JIS, and lines
// with bytes that cannot be UTF-8 (a Shift-JIS line pasted into a UTF-8
// file); the error names the first line that cannot be UTF-8.  A source that
// reads wholly as Shift-JIS is Shift-JIS unless its UTF-8 lines write
// Japanese.  The guess also names a source saved as UTF-16 or EUC-JP.
ShiftJisSource toShiftJis(std::span<const std::uint8_t> source, SourceEncoding encoding);

}  // namespace vex::sclm
