#pragma once

// vex091's command line:
//   vex091 [--ui-language LANG] [--start FILE:LINE] [--watch] [GAMEDIR]

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vex {

inline constexpr std::string_view kPlayerUsage =
    "usage: vex091 [--ui-language LANG] [--start FILE:LINE] [--watch] [GAMEDIR]\n"
    "\n"
    "Plays the game in GAMEDIR (default: the current folder): the first compiled\n"
    "script (*.asm) in name order, with its pictures and sounds.\n"
    "  --ui-language LANG  shows the player's own menus, boxes and buttons in\n"
    "                      LANG, a gettext code such as en (default: Japanese)\n"
    "  --start FILE:LINE   starts at the page holding that line of a source beside\n"
    "                      the game (or FILE:LABEL, at the label), with a fresh state\n"
    "  --watch             compiles the sources beside the game again whenever one\n"
    "                      is saved, and plays on at the same page; an error shows\n"
    "                      in a box\n";

struct PlayerCommandLine {
  std::optional<std::filesystem::path> gameFolder;
  std::string uiLanguage;  // empty: Japanese
  std::optional<std::string> startPlace;
  bool watch = false;
  bool help = false;
};

// The options, or what is wrong with them.
std::variant<PlayerCommandLine, std::string> parsePlayerCommandLine(int argc, const char* const* argv);

}  // namespace vex
