#pragma once

// Where a file the script names is read from: a map from the name the
// script gives (Shift-JIS) to the name to open, so that a translation's own
// picture or sound stands in for the game's while the name kept for saves
// stays the script's.  Empty: every name is opened as it is.

#include <functional>
#include <string>
#include <string_view>

namespace vex {

using FileNameMap = std::function<std::string(std::string_view)>;

// The name to open for `name` under `map`.
inline std::string mappedFileName(const FileNameMap& map, std::string_view name) {
  return map ? map(name) : std::string(name);
}

}  // namespace vex
