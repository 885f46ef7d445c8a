#pragma once

// The translations a running game looks its strings up in: one language's
// PO file, read as translators write it.  A string is found by its kind and
// its original text (UTF-8), as gettext finds a msgid; an entry that is fuzzy
// or has an empty msgstr is no translation, and the original stands.

#include "compiler/decompile/translatable_text.h"
#include "translation/po_file.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vex::sclm {

class Catalogue {
 public:
  Catalogue() = default;
  Catalogue(std::string language, std::vector<PoEntry> entries);

  // The file's catalogue, or why gettext cannot read it.
  static std::variant<Catalogue, PoError> read(const std::filesystem::path& poFile);

  // The translation of `original`, or nullptr when it has none.
  const std::string* find(TextKind kind, std::string_view original) const;
  // The entry that translates it, or nullptr.
  const PoEntry* entryFor(TextKind kind, std::string_view original) const;

  // The header's Language ("fr", "zh_CN"), "" when it names none.
  const std::string& language() const { return language_; }
  // Every entry but the header, in file order.
  const std::vector<PoEntry>& entries() const { return entries_; }

 private:
  std::string language_;
  std::vector<PoEntry> entries_;
  std::map<std::pair<TextKind, std::string>, std::size_t> byIdentity_;
};

}  // namespace vex::sclm
