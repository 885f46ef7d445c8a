/*
 * Holds the chosen interface language and looks up translations for the texts the player shows.
 * set() tries the codes for a language in turn, takes the first catalogue found and keys its
 * entries by their CP932 form, so translationOf() can search with the text as the player holds it.
 * Composed texts are added later by addComposed() and searched after the catalogue. All of it is
 * one process-wide state without a lock, which each call of set() replaces.
 */
#include "player/locale/interface_language.h"

#include "common/sjis.h"
#include "player/locale/message_catalogue.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <system_error>

namespace vex {

namespace {

constexpr std::string_view catalogueName = "vex091.mo";
// Composed texts kept: more than any screen shows at once.
constexpr std::size_t maxComposed = 64;

struct ChosenLanguage {
  std::string code{InterfaceLanguage::original};
  // Translations keyed by their source's CP932 form, as the player holds it.
  std::map<std::string, std::string, std::less<>> translations;
  // Pairs from addComposed(), cleared when full and whenever the language is set.
  std::map<std::string, std::string, std::less<>> composed;
};

ChosenLanguage& chosen() {
  static ChosenLanguage language;
  return language;
}

// "pt_BR.UTF-8@euro": "pt_BR", then "pt".
std::vector<std::string> codesToTry(std::string_view language) {
  // Cuts at whichever mark comes first; with neither, both searches give npos and the whole code
  // stays.
  language = language.substr(0, std::min(language.find('.'), language.find('@')));
  std::vector<std::string> codes{std::string(language)};
  const std::size_t territory = language.find_first_of("_-");
  if (territory != std::string_view::npos) codes.emplace_back(language.substr(0, territory));
  return codes;
}

// A file that cannot be read as a catalogue does not end the search; the next folder still gets
// its turn.
std::optional<MessageCatalogue> findCatalogue(const std::string& code) {
  for (const std::filesystem::path& folder : InterfaceLanguage::catalogueFolders()) {
    std::error_code error;
    const std::filesystem::path file = folder / code / "LC_MESSAGES" / catalogueName;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    if (std::optional<MessageCatalogue> catalogue = MessageCatalogue::read(file)) return catalogue;
  }
  return std::nullopt;
}

}  // namespace

bool InterfaceLanguage::set(std::string_view language) {
  ChosenLanguage& current = chosen();
  // Reset before the search, so a failure leaves the original texts and not the previous language.
  current = ChosenLanguage{};
  // back() is the code without its territory, so "ja_JP" also counts as the original and needs no
  // catalogue.
  if (language.empty() || codesToTry(language).back() == original) return true;
  for (const std::string& code : codesToTry(language)) {
    const std::optional<MessageCatalogue> catalogue = findCatalogue(code);
    if (!catalogue) continue;
    current.code = code;
    for (const auto& [source, translation] : catalogue->entries()) {
      // A source text that CP932 cannot express is left out, as the player could not ask for it.
      if (std::optional<std::string> sjis = utf8ToCp932(source)) current.translations.emplace(std::move(*sjis), translation);
    }
    return true;
  }
  return false;
}

const std::string& InterfaceLanguage::current() { return chosen().code; }

// The pointer leads into the stored maps: use it before the next set() or addComposed(), either of
// which can destroy the text.
const std::string* InterfaceLanguage::translationOf(std::string_view sjisText) {
  const ChosenLanguage& current = chosen();
  if (current.translations.empty()) return nullptr;
  if (const auto found = current.translations.find(sjisText); found != current.translations.end()) return &found->second;
  const auto found = current.composed.find(sjisText);
  return found == current.composed.end() ? nullptr : &found->second;
}

void InterfaceLanguage::addComposed(std::string sjisText, std::string translation) {
  ChosenLanguage& current = chosen();
  // Empties the whole map instead of finding the oldest entry: with 64 held, the next call leaves
  // just its own.
  if (current.composed.size() >= maxComposed) current.composed.clear();
  current.composed.insert_or_assign(std::move(sjisText), std::move(translation));
}

std::vector<std::filesystem::path> InterfaceLanguage::catalogueFolders() {
  std::vector<std::filesystem::path> folders;
  // A variable set to an empty string counts as unset.
  if (const char* folder = std::getenv("VEX_LOCALE_DIR"); folder && *folder) folders.emplace_back(folder);
  std::error_code error;
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // Without the program's own path only the environment's folder can be offered.
  if (error) return folders;
  folders.push_back(programs.parent_path() / "share" / "locale");
  folders.push_back(programs.parent_path() / "locale");
  return folders;
}

}  // namespace vex
