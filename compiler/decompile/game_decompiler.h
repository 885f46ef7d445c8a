#pragma once

// A whole compiled script back to one source per script, each under the
// script's own name, checked by compiling it again: every source compiles
// with sclm2's default command words to its script, strings masked with
// this build's text mask.  When a message holds the quote character, the
// sources quote their messages with a byte that none holds, set by the
// sclm2cmd.dat that comes with them.

#include "compiler/convert/command_keywords.h"
#include "compiler/decompile/linked_game.h"
#include "compiler/source/source_encoding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vex::sclm {

struct DecompiledSource {
  std::string name;                // Shift-JIS, the script's name
  std::vector<std::uint8_t> text;  // in the encoding asked for, CR LF line ends
};

struct DecompiledGame {
  std::vector<DecompiledSource> sources;  // in link order; empty with a problem
  CommandKeywords keywords;               // the defaults, or with another quote character
  std::string problem;                    // UTF-8: the script, the offset and why; "" on success
};

// `encoding` is ShiftJis or Utf8.
DecompiledGame decompileGame(const LinkedGame& game, SourceEncoding encoding);

}  // namespace vex::sclm
