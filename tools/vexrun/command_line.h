#pragma once

// vexrun's command line:
//   vexrun [--language LANG] [--shots DIR] [--input FILE] [--choose N,N,...] [--write-state] [--max-pages N]
//          [--start FILE:LINE] [--ui-language LANG] [GAMEDIR]
//   vexrun --check [GAMEDIR]
//   vexrun --routes [--max-routes N] [--json] [GAMEDIR]
//   vexrun --report DIR [--max-routes N] [GAMEDIR]
//   vexrun --check --sources FILE... [--encoding NAME] [GAMEDIR]

#include "compiler/source/source_encoding.h"
#include "authoring/input/choice_answers.h"
#include "authoring/routes/route_map.h"
#include "authoring/play/scripted_player.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vex {

// The exit status of a bad command line.
inline constexpr int kUsageExitStatus = 64;
inline constexpr std::string_view kUsage =
    "usage: vexrun [--language LANG] [--shots DIR] [--input FILE] [--choose N,N,...]\n"
    "              [--write-state] [--max-pages N] [--start FILE:LINE]\n"
    "              [--ui-language LANG] [GAMEDIR]\n"
    "       vexrun --check [--language LANG] [GAMEDIR]\n"
    "       vexrun --routes [--max-routes N] [--json] [GAMEDIR]\n"
    "       vexrun --report DIR [--max-routes N] [GAMEDIR]\n"
    "       vexrun --check --sources FILE... [--encoding sjis|utf-8|auto] [GAMEDIR]\n"
    "\n"
    "Plays the game in GAMEDIR (default: the current folder) without a window,\n"
    "answering every wait at once, and prints each instruction and message box.\n"
    "  --language LANG  plays the translation translations/LANG.po of GAMEDIR; with\n"
    "                 --check, also lists its untranslated and fuzzy entries, those\n"
    "                 that name no text of the game, and the pages it continues\n"
    "  --shots DIR    also writes the screen at every wait, choice and box into DIR\n"
    "  --input FILE   plays the player's input from FILE, one event a line\n"
    "  --choose N,... answers the choices in that order (1-based)\n"
    "  --write-state  writes the read flags, save files and settings into GAMEDIR\n"
    "                 as vex091 does; without it they go to a scratch copy\n"
    "  --max-pages N  stops the run after N pages, with status 2\n"
    "  --start FILE:LINE  starts at the page holding that line of a source beside\n"
    "                 the game (or FILE:LABEL, at the label), with a fresh state\n"
    "  --ui-language LANG  draws the player's own menus, boxes and buttons in\n"
    "                 LANG (a gettext code such as en) in the shots\n"
    "  --check        lists what a player would miss (pictures, sounds, scripts,\n"
    "                 labels, long choices and pages) without playing; status 1 if any\n"
    "  --routes       plays every route through the choices and prints one line a\n"
    "                 route, the endings and what no route shows; status 1 if a\n"
    "                 route ends in a fatal box\n"
    "  --max-routes N stops after N routes (default 10000)\n"
    "  --json         prints the routes as one JSON document\n"
    "  --report DIR   writes DIR/index.html, a storyboard of every page of every\n"
    "                 route, with a picture of each; with --routes, also prints them\n"
    "  --sources FILE...  with --check: compiles the scenario sources in memory, in\n"
    "                 that order, as sclm2 does (GAMEDIR's sclm2cmd.dat), writes\n"
    "                 nothing, and lists every error of every file; when they\n"
    "                 compile, checks what they compile to.  A folder given last\n"
    "                 is GAMEDIR\n"
    "  --encoding NAME  how --sources are read: sjis, utf-8 or auto (the default:\n"
    "                 guessed for each file, as sclm2 does)\n"
    "\n"
    "A run that comes back to where it was with no input of its own in between\n"
    "would loop for ever: it stops with status 2 and says where the loop starts.\n";

struct CommandLine {
  std::filesystem::path gameFolder = ".";
  std::optional<std::filesystem::path> shotsFolder;
  std::optional<std::filesystem::path> inputFile;
  ChoiceAnswers choiceAnswers;
  // The player's own files go into the game folder, not into a scratch copy.
  bool writeState = false;
  // The run stops after this many pages.
  std::optional<unsigned long long> maxPages;
  // The translation to play (a gettext code); the original without one.
  std::optional<std::string> language;
  // --start: a place in a source, "FILE:LINE" or "FILE:LABEL", as given.
  std::optional<std::string> startPlace;
  // The language of the player's own texts; the game's language where the
  // player has a catalogue for it, else the original's, when empty.
  std::string uiLanguage;
  bool help = false;
  bool check = false;
  bool routes = false;
  bool json = false;
  std::optional<std::filesystem::path> reportFolder;
  std::size_t maxRoutes = kDefaultMaxRoutes;
  bool maxRoutesGiven = false;
  // --check --sources: the scenario sources to compile, in link order.
  std::vector<std::filesystem::path> sources;
  std::optional<sclm::SourceEncoding> encoding;
};

// The options, or what is wrong with them.
std::variant<CommandLine, std::string> parseCommandLine(int argc, const char* const* argv);

// The scripted player the options ask for, with the input file's events and
// the --choose answers; or why the input file cannot be used
// ("FILE:LINE: message" for a line).
std::variant<ScriptedPlayer, std::string> scriptedPlayerFor(const CommandLine& commandLine);

}  // namespace vex
