#pragma once

// File names from scripts, save files and settings are Shift-JIS and use the
// backslash as separator.  They are resolved inside a game folder: each
// component is matched to an existing entry without regard to ASCII case,
// and the result is a UTF-8 path for the file system.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vex {

class GamePath {
 public:
  explicit GamePath(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The path of a relative Shift-JIS name inside the root.  '\' and '/'
  // separate components; empty and "." components are skipped; ".." goes up
  // one component but never above the root.  Every component that names an
  // existing entry is replaced by that entry's own name (an exact match
  // first, else the first case-blind match of the listing, else the first
  // entry whose name is the component's own Shift-JIS bytes, ASCII case
  // ignored, as archives unpacked without converting their names leave them,
  // even where those bytes are valid UTF-8 as well); the rest are kept as given, in UTF-8, for files and folders
  // still to be created.  nullopt for an empty name, an absolute name, a
  // drive letter, a name climbing out of the root, a zero byte, or a
  // component with no UTF-8 form that names no existing entry.
  std::optional<std::filesystem::path> resolve(std::string_view sjisName) const;
  // The resolved path of a name that is an existing regular file: how the
  // player finds the sound files a script names.
  std::optional<std::filesystem::path> findFile(std::string_view sjisName) const;

  struct Listing {
    std::string sjisName;        // the entry's name in Shift-JIS
    std::filesystem::path path;  // the file itself
  };
  // The files of a folder inside the root (given as for resolve; "" is the
  // root itself) whose Shift-JIS names match `pattern`, ASCII case ignored,
  // in the order the folder listing yields them.  In the pattern '*' stands
  // for any run of characters and '?' for one character.  A name that is not
  // UTF-8, or is UTF-8 without a Shift-JIS form, but reads as Shift-JIS is
  // its own Shift-JIS name.  Folders and names without a Shift-JIS form are
  // left out.
  std::vector<Listing> listFiles(std::string_view sjisFolder, std::string_view pattern) const;

 private:
  std::filesystem::path root_;
};

// The entries of one folder, listed once, for asking of many names whether
// each names an existing entry as GamePath::resolve would find it.
class FolderEntries {
 public:
  explicit FolderEntries(const std::filesystem::path& folder);
  // `sjisName` is one component, without separators.
  bool contains(std::string_view sjisName) const;

 private:
  std::unordered_set<std::string> utf8Names_;  // the UTF-8 names, ASCII letters in lower case
  std::unordered_set<std::string> rawNames_;   // every name read as Shift-JIS, folded
};

// Whether a Shift-JIS name matches a pattern of '*' and '?', ASCII case
// ignored, double-byte characters taken whole.
bool matchesPattern(std::string_view sjisName, std::string_view pattern);

}  // namespace vex
