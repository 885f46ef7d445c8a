#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// The language of the player's own texts (menus, boxes, bars): Japanese,
// the texts as the source has them, unless another one is chosen and its
// catalogue, vex091.mo, is found under LANG/LC_MESSAGES/ in one of the
// catalogue folders. The catalogue is read by the player itself rather than
// through the process's locale, so that the language is the game's choice.
// Process-wide; used from the player's one thread only.
class InterfaceLanguage {
 public:
  // The code of the source texts' language.
  static constexpr std::string_view original = "ja";

  // Chooses the language by its gettext code ("en", "fr", "pt_BR"); "ja" or
  // an empty code gives the original texts; "pt_BR" falls back to "pt".
  // False, leaving the original texts, when no catalogue is found.
  // The game calls this when its language changes.
  static bool set(std::string_view language);
  // The language whose catalogue is in use; "ja" for the original.
  static const std::string& current();
  static bool isOriginal() { return current() == original; }

  // The UTF-8 translation of a text as the player shows it in CP932; null
  // for the original language or a text the catalogue has not.
  static const std::string* translationOf(std::string_view sjisText);
  // A composed text (a number put into a translated source) and its
  // composed translation; the last few are kept.
  static void addComposed(std::string sjisText, std::string translation);

  // Where catalogues are looked for, first match wins: $VEX_LOCALE_DIR,
  // then beside the running program: ../share/locale as installed (the
  // program in /usr/bin, the catalogues in /usr/share/locale), ../locale as
  // the build writes them (build/bin, build/locale).
  static std::vector<std::filesystem::path> catalogueFolders();
};

}  // namespace vex
