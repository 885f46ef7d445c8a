#pragma once

// What the library shows of a game folder before it is played: whether it
// holds a compiled script, the game's window title and its title picture,
// read from the first script of the compiled script the player would play.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex {

struct GameFolderSummary {
  // The script's wnd_title as UTF-8; empty when it sets none.
  std::string title;
  // The name (Shift-JIS, as the script gives it) of the picture shown with
  // the title screen: the last loaded before `title`, else the first
  // loaded; empty when the script loads none.
  std::string titlePicture;
};

// nullopt when the folder holds no compiled script that can be read.
std::optional<GameFolderSummary> summariseGameFolder(const std::filesystem::path& folder);

// The game folders a chosen folder stands for: itself when it holds a
// compiled script, else those of its subfolders that do, in name order.
std::vector<std::filesystem::path> gameFoldersIn(const std::filesystem::path& chosen);

}  // namespace vex
