#pragma once

// vex091's command line: the game folder, and the reading aids switched on
// for the run.

#include "player/launch/reading_aid_options.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex {

struct PlayerOptions {
  // None: the game in the working folder, or the game library when there
  // is none there.
  std::optional<std::filesystem::path> gameFolder;
  GameOptions game;
  // --language: the translation to play (empty: the original); without
  // it, the language chosen last in the game's menu.
  std::optional<std::string> language;
  // --start's FILE:LINE or FILE:LABEL.
  std::optional<std::string> startPlace;
  // --watch: compiling the sources again when one is saved.
  bool watch = false;
  // The game library opens whatever the working folder holds.
  bool library = false;
  bool help = false;
};

struct ParsedPlayerOptions {
  PlayerOptions options;
  // Why the command line is refused; empty when it is not.
  std::string error;
};

// `arguments` without the program's name.
ParsedPlayerOptions parsePlayerOptions(const std::vector<std::string>& arguments);

extern const char* const kPlayerUsage;

}  // namespace vex
