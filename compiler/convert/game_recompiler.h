#pragma once

// Compiles a game's sources again in memory, as sclm2 would link them: the
// sources beside the game named as the scripts of its compiled script, in
// the same order, each in its guessed encoding, with the folder's
// sclm2cmd.dat.  Used by the player to reload a game whose sources were
// saved.

#include "common/game_path.h"
#include "compiler/convert/source_map.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vex {

struct RecompileError {
  std::string file;     // the source's name (Shift-JIS)
  int line = 0;         // as an editor counts lines; 0 for the file as a whole
  std::string message;  // the compiler's own words, without its line (Shift-JIS)
};

struct Recompiled {
  std::optional<RecompileError> error;  // the first, when a source does not compile
  std::vector<std::uint8_t> image;      // the compiled script, without an error
  std::vector<SourceMap> maps;          // one for each script, in order
};

// `scriptNames` are Shift-JIS, in link order.
Recompiled recompileSources(const GamePath& folder, std::span<const std::string> scriptNames);

}  // namespace vex
