// A page's player plays a game in its original text only: no translations
// are packed with it, and the PO reader (GNU libgettextpo) is left out of
// the web build like the layout engine.  The game's language keeps its
// calls, answering that the original is the one language there is.

#include "player/language/game_language.h"

namespace vex {

GameLanguage::GameLanguage(GamePath gameFolder)
    : folder_(std::move(gameFolder)), available_{{"", "日本語"}} {}

bool GameLanguage::choose(std::string_view code) {
  code_.clear();
  problem_ = code.empty() ? "" : "translations/" + std::string(code) + ".po: a web page plays the original only";
  return code.empty();
}

const std::string* GameLanguage::find(sclm::TextKind, std::string_view) const { return nullptr; }

std::string GameLanguage::fileName(std::string_view shiftJisName) const { return std::string(shiftJisName); }

}  // namespace vex
