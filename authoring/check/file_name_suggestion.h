#pragma once

// "Did you mean" for a file a script names and the game folder lacks: the
// nearest name among the files of the folder the name points into, letter
// case aside, as the player finds files whatever their case.

#include "common/game_path.h"

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// `name` is Shift-JIS and may hold folders ("cg\bg.png"); the answer is
// the file's name as the script would write it, folders kept.
std::optional<std::string> suggestFileName(const GamePath& folder, std::string_view name);

}  // namespace vex
