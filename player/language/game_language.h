#pragma once

// The language a game plays in: the original, or one of the translations
// that lie in the game folder as "translations/LANG.po" (LANG a gettext
// code such as "fr" or "zh_CN"), read as translators write them.  The
// compiled script and every file of the game stay as they are; a string is
// looked up where it leaves the script, and a file of the language's own
// folder "translations/LANG/" stands in for the game's file of that name.

#include "common/game_path.h"
#include "compiler/decompile/translatable_text.h"
#include "translation/catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

struct AvailableLanguage {
  std::string code;  // "" for the original
  std::string name;  // UTF-8: what the language calls itself
};

class GameLanguage {
 public:
  // The original's language: the games are written in Japanese.
  static constexpr std::string_view kOriginalCode = "ja";

  explicit GameLanguage(GamePath gameFolder);

  // The original first, then every translation of the folder in code order;
  // only the original when the folder has none.
  const std::vector<AvailableLanguage>& available() const { return available_; }
  bool hasTranslations() const { return available_.size() > 1; }

  // Plays the translation of `code`, or the original for "".  False, with
  // the original playing and problem() saying why (UTF-8,
  // "translations/fr.po:12: ..."), when there is no such translation or it
  // cannot be read.
  bool choose(std::string_view code);
  // "" while the original plays.
  const std::string& code() const { return code_; }
  bool translates() const { return !code_.empty(); }
  // The language the text on the screen is in: the translation's, else the
  // original's.
  std::string_view textLanguage() const { return translates() ? std::string_view(code_) : kOriginalCode; }
  const std::string& problem() const { return problem_; }
  // The translation being played; empty while the original plays.
  const sclm::Catalogue& catalogue() const { return catalogue_; }
  // "translations/fr.po": where the translation being played lies, relative to the game folder.
  std::string poFileName() const { return "translations/" + code_ + ".po"; }

  // The translation (UTF-8) of a Shift-JIS string of the script; nullptr
  // while the original plays or the translation has none for it.
  const std::string* find(sclm::TextKind kind, std::string_view shiftJis) const;
  // The name (Shift-JIS) to read the game's file `shiftJisName` under:
  // "translations\fr\NAME" when the language's folder holds such a file,
  // else the name itself.
  std::string fileName(std::string_view shiftJisName) const;

 private:
  GamePath folder_;
  std::vector<AvailableLanguage> available_;
  std::string code_;
  std::string problem_;
  sclm::Catalogue catalogue_;
};

}  // namespace vex
