/*
 * Lists the translations of the game folder once, at construction, and keeps at most one of them
 * loaded. choose() loads a catalogue and sets code_ last; find() and fileName() look at code_
 * first, so that after a failed choice they answer as for the original.
 */
#include "player/language/game_language.h"

#include "common/sjis.h"
#include "player/language/language_name.h"
#include "player/persist/language_file.h"

#include <algorithm>

namespace vex {
namespace {

constexpr std::string_view kFolder = "translations";

std::vector<AvailableLanguage> languagesIn(const GamePath& folder) {
  std::vector<AvailableLanguage> languages;
  for (const GamePath::Listing& file : folder.listFiles(kFolder, "*.po")) {
    const std::string code = file.path.stem().string();
    if (isLanguageCode(code) && file.path.extension() == ".po") languages.push_back({code, languageEndonym(code)});
  }
  std::ranges::sort(languages, {}, &AvailableLanguage::code);
  // Put in after sorting, so the original leads the list whatever the codes are.
  languages.insert(languages.begin(), {"", languageEndonym(GameLanguage::kOriginalCode)});
  return languages;
}

}  // namespace

// available_ is read from folder_, so folder_ must stay declared before it.
GameLanguage::GameLanguage(GamePath gameFolder) : folder_(std::move(gameFolder)), available_(languagesIn(folder_)) {}

bool GameLanguage::choose(std::string_view code) {
  code_.clear();
  problem_.clear();
  catalogue_ = {};
  if (code.empty()) return true;
  const std::string fileName = "translations/" + std::string(code) + ".po";
  // Only a listed code gets as far as a path, so "../fr" is refused here.
  const auto known = std::ranges::find(available_, code, &AvailableLanguage::code);
  const std::string poName = std::string(kFolder) + "\\" + std::string(code) + ".po";
  const auto path = known == available_.end() ? std::nullopt : folder_.findFile(poName);
  if (!path) {
    problem_ = fileName + ": no such translation";
    return false;
  }
  auto read = sclm::Catalogue::read(*path);
  if (const auto* error = std::get_if<sclm::PoError>(&read)) {
    problem_ = fileName + (error->line ? ":" + std::to_string(error->line) : "") + ": " +
               (error->text.empty() ? "cannot be read" : error->text);
    return false;
  }
  catalogue_ = std::move(std::get<sclm::Catalogue>(read));
  code_ = code;
  return true;
}

const std::string* GameLanguage::find(sclm::TextKind kind, std::string_view shiftJis) const {
  if (!translates() || shiftJis.empty()) return nullptr;
  // The catalogue is keyed by UTF-8, the script's strings are Shift-JIS.
  return catalogue_.find(kind, cp932ToUtf8Lossy(shiftJis));
}

std::string GameLanguage::fileName(std::string_view shiftJisName) const {
  if (!translates()) return std::string(shiftJisName);
  std::string replaced = std::string(kFolder) + "\\" + code_ + "\\" + std::string(shiftJisName);
  return folder_.findFile(replaced) ? replaced : std::string(shiftJisName);
}

}  // namespace vex
