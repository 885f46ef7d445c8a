#pragma once

// gettext PO files: an entry as a PO editor writes it (msgctxt, msgid,
// msgstr, the fuzzy flag), which gettext_po_reader.h reads, and the
// quoting of a string for one.

#include <string>
#include <string_view>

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

// `text` between double quotes with backslash escapes, as PO files write it.
std::string poQuoted(std::string_view text);

}  // namespace vex::sclm
