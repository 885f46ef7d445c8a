#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <map>

namespace vex {

// The translations of a compiled gettext catalogue (a .mo file as msgfmt
// writes it, either byte order): each original text and its translation.
// Entries with a context or plural forms are kept under gettext's own keys
// (context "\x04" text; the first form).
class MessageCatalogue {
 public:
  // Nullopt when the file cannot be read or is not a well-formed catalogue:
  // every string it points at must lie inside it.
  static std::optional<MessageCatalogue> read(const std::filesystem::path& file);
  static std::optional<MessageCatalogue> parse(std::string_view bytes);

  // The translation of a text; null when there is none or it is empty.
  const std::string* find(std::string_view original) const;
  const std::map<std::string, std::string, std::less<>>& entries() const { return translations_; }

 private:
  std::map<std::string, std::string, std::less<>> translations_;
};

}  // namespace vex
