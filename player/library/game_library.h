#pragma once

// The games the player has added to its library, kept in the XDG data
// folder: each game folder with the title last read from it, when it was
// last played, its interface language and its reading aids.  A folder that has gone stays in the list,
// marked missing, until the player removes it.

#include "player/launch/reading_aid_options.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex {

struct LibraryGame {
  std::filesystem::path folder;
  // The window title as last read (UTF-8), kept for a folder that has gone.
  std::string title;
  // The title screen's picture (Shift-JIS name in the folder); read afresh, not kept.
  std::string titlePicture;
  bool missing = false;
  // Seconds since the epoch.
  std::optional<std::int64_t> lastPlayed;
  GameOptions options;
};

class GameLibrary {
 public:
  explicit GameLibrary(std::filesystem::path file) : file_(std::move(file)) {}

  // "vex091/library.json" in $XDG_DATA_HOME (~/.local/share by default).
  static std::filesystem::path defaultFile();

  // Reads the list, then looks at each folder again.  A missing file is an
  // empty library; false, the list empty, for a file that cannot be read.
  // A file that is not a list is renamed "library.json.unreadable", so
  // that the next save does not write over it.
  bool load();
  // Writes the list through a temporary file renamed over the old one.
  bool save() const;

  const std::vector<LibraryGame>& games() const { return games_; }
  // Looks at every folder again: whether it is there, its title and picture.
  void refresh();
  // Adds the game folders `chosen` stands for (see gameFoldersIn) that are
  // not in the list yet; returns how many were added.
  std::size_t addFolder(const std::filesystem::path& chosen);
  void remove(std::size_t index);
  void markPlayed(std::size_t index, std::int64_t now);
  void setOptions(std::size_t index, const GameOptions& options);

 private:
  bool contains(const std::filesystem::path& folder) const;
  void keepAside() const;
  static void lookAgain(LibraryGame& game);


  std::filesystem::path file_;
  std::vector<LibraryGame> games_;
};

}  // namespace vex
