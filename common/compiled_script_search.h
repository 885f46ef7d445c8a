#pragma once

// Which compiled script a game folder plays: the first of its "*.asm" files
// in name order, whatever order the file system lists them in.

#include "common/game_path.h"

#include <string>
#include <vector>

namespace vex {

// The folder's "*.asm" files (ASCII case ignored) in name order, letter case
// ignored ("a.asm" before "B.asm"), as a sorted folder listing gives them.
// The first is the one played.
std::vector<GamePath::Listing> findCompiledScripts(const GamePath& folder);

// What a program prints when a folder holds several, e.g.
// "game holds 2 compiled scripts (a.asm, b.asm); playing a.asm".
std::string severalCompiledScriptsNote(const GamePath& folder, const std::vector<GamePath::Listing>& scripts);

}  // namespace vex
