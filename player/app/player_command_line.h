#pragma once

// vex091's command line:
//   vex091 [--language LANG] [--ui-language LANG] [--start FILE:LINE] [--watch] [GAMEDIR]

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vex {

inline constexpr std::string_view kPlayerUsage =
    "usage: vex091 [--language LANG] [--ui-language LANG] [--start FILE:LINE] [--watch]\n"
    "              [GAMEDIR]\n"
    "\n"
    "Plays the game in GAMEDIR (default: the current folder): the first compiled\n"
    "script (*.asm) in name order, with its pictures and sounds.\n"
    "  --language LANG     plays the translation translations/LANG.po of GAMEDIR\n"
    "                      (a gettext code such as fr or zh_CN; empty: the\n"
    "                      original) instead of the language chosen last in its menu\n"
    "  --ui-language LANG  shows the player's own menus, boxes and buttons in\n"
    "                      LANG, a gettext code such as en (default: the game's\n"
    "                      language where the player has a catalogue for it, else\n"
    "                      Japanese)\n"
    "  --start FILE:LINE   starts at the page holding that line of a source beside\n"
    "                      the game (or FILE:LABEL, at the label), with a fresh state\n"
    "  --watch             compiles the sources beside the game again whenever one\n"
    "                      is saved, and plays on at the same page; an error shows\n"
    "                      in a box\n";

struct PlayerCommandLine {
  std::optional<std::filesystem::path> gameFolder;
  // The translation to play; the language menu's last choice without one.
  std::optional<std::string> language;
  std::string uiLanguage;  // empty: the game's language where a catalogue has it, else Japanese
  std::optional<std::string> startPlace;
  bool watch = false;
  bool help = false;
};

// The options, or what is wrong with them.
std::variant<PlayerCommandLine, std::string> parsePlayerCommandLine(int argc, const char* const* argv);

}  // namespace vex
