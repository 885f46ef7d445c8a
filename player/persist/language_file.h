#pragma once

// The languages chosen for a game, kept beside the system settings file in
// "savedata\Language.dat" (the settings file is unchanged), little-endian:
//
//   bytes  field
//       8  magic "VXLANG01"
//   1 + n  the game's language: its length n (0 to kLongestLanguageCode),
//          then a gettext code such as "fr" or "zh_CN"; empty for the
//          original text
//   1 + n  the interface's language, the same way; empty for the one the
//          desktop asks for

#include "common/game_path.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

inline constexpr std::size_t kLongestLanguageCode = 35;

struct LanguageChoice {
  std::string game;
  std::string interface;

  bool operator==(const LanguageChoice&) const = default;
};

// Whether `code` may name a language here: 1 to kLongestLanguageCode ASCII
// letters, digits and "_-@.", as gettext codes are written.  A file name is
// made of it, so nothing else passes.
bool isLanguageCode(std::string_view code);

std::optional<std::vector<std::uint8_t>> encodeLanguageFile(const LanguageChoice& choice);
// nullopt for another magic, a file that ends early, or a code that is
// neither empty nor a language code.
std::optional<LanguageChoice> decodeLanguageFile(std::span<const std::uint8_t> bytes);

// --ui-language's word for the interface following the game's language.
inline constexpr std::string_view kFollowGameLanguage = "game";

struct InterfaceLanguageToPlay {
  std::string language;  // empty: follow the game's language
  bool kept = true;      // false when a new choice could not be written
};

// The language of the player's own texts for the game whose files are in
// `folder`: `asked` (from --ui-language), kept in the file for the game's
// next starts, or without it the one kept; empty to follow the game's
// language, which kFollowGameLanguage asks for again.
InterfaceLanguageToPlay interfaceLanguageToPlay(const GamePath& folder, std::string_view asked);

// "savedata\Language.dat", inside the folder the player keeps its files in.
std::string_view languageFileName();
// The choice the folder's file holds; nullopt when it is missing, cannot be
// read or is refused.
std::optional<LanguageChoice> readLanguageFile(const GamePath& folder);
// Writes the file through a temporary file renamed over the old one; false,
// with the old file left as it was, when that fails.
bool writeLanguageFile(const GamePath& folder, const LanguageChoice& choice);

}  // namespace vex
