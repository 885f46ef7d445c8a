#pragma once

// gettext PO files: the entries a PO editor writes (comments, flags,
// msgctxt, msgid, msgstr, strings continued on the lines after), and the
// quoting of a string for one.  Only UTF-8 files are read.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vex::sclm {

struct PoEntry {
  bool hasContext = false;
  std::string context;      // UTF-8, escapes resolved
  std::string id;
  std::string translation;  // the msgstr
  bool fuzzy = false;
  int translationLine = 0;  // 1-based line of the msgstr keyword
};

struct PoError {
  int line;
  std::string text;
};

// Every entry but the header and obsolete (#~) ones, in file order; or the
// first line that cannot be read.  A plural entry, a second entry for the
// same msgctxt and msgid, a \x escape past one byte, or a header that names
// a charset other than UTF-8, is an error too.  A byte-order mark at the
// start is skipped.
std::variant<std::vector<PoEntry>, PoError> readPoFile(std::string_view text);

// `text` between double quotes with backslash escapes, as PO files write it.
std::string poQuoted(std::string_view text);

}  // namespace vex::sclm
