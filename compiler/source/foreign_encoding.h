#pragma once

// Encodings a scenario source may come in that the compiler does not read:
// UTF-16 (what some editors call "Unicode") and EUC-JP.  Read as Shift-JIS,
// the first gives unknown commands and the second half-width katakana on
// every page, so the guess names them instead.

#include <optional>
#include <string_view>

namespace vex::sclm {

enum class ForeignEncoding { Utf16, EucJp };

struct ForeignSource {
  ForeignEncoding encoding;
  int lineNumber;  // the first line that shows it, from 1
};

// UTF-16 when the source starts with a UTF-16 byte-order mark or holds the
// zero bytes of its ASCII characters at every other place; EUC-JP when all
// its non-ASCII bytes are EUC-JP characters that read mostly as kana and
// common kanji.  nullopt for anything else.
std::optional<ForeignSource> findForeignEncoding(std::string_view source);

}  // namespace vex::sclm
