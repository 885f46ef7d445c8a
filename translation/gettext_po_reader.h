#pragma once

// PO files read by GNU gettext's own PO library, libgettextpo, as msgfmt
// reads them: what a translator's PO editor or msgmerge writes is read the
// same way gettext's tools read it, and a file they refuse is refused here,
// with the line they name.  Only UTF-8 files are read; plural entries are
// refused, since a game's strings have no plural forms.

#include "translation/po_file.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vex::sclm {

struct PoContents {
  std::string language;         // the header's Language, "" without one
  std::vector<PoEntry> entries;  // every entry but the header and obsolete ones, in file order
  std::string text;             // the file as read
};

// The file's entries, or the first problem gettext finds in it: line 0 for
// the whole file, and an empty text too when it cannot be read at all.  A
// byte-order mark at its start, which some editors write and gettext 0.21
// takes for a syntax error, is skipped.
std::variant<PoContents, PoError> readGettextPo(const std::filesystem::path& file);
// The same for a file's bytes.
std::variant<PoContents, PoError> readGettextPoText(std::string_view text);

// Where byte `byte` of the msgstr whose keyword stands on line `line` of
// `text` is written: its line and its column, counted in characters from 1.
struct PoPosition {
  int line;
  int column;
};
PoPosition translationPosition(std::string_view text, int line, std::size_t byte);

}  // namespace vex::sclm
