#pragma once

// A game with its strings replaced from a PO file: every entry whose
// msgctxt and msgid still name a translatable string of the game, and whose
// translation is neither empty nor fuzzy, replaces that string (converted to
// Shift-JIS).  Jumps and the directory are computed anew; all strings are
// masked with this build's text mask.

#include "compiler/decompile/linked_game.h"
#include "translation/po_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vex::sclm {

struct GameTranslation {
  std::vector<std::uint8_t> file;  // the compiled script; empty with a problem
  std::size_t translated = 0;      // strings replaced
  std::size_t unmatched = 0;       // entries that name no string of the game
  // UTF-8: why a translation cannot be used, or what in the game cannot be
  // read.  "" on success.
  std::string problem;
  int poLine = 0;  // the msgstr line of the translation at fault, 0 for the game's own problems
};

GameTranslation translateGame(const LinkedGame& game, const std::vector<PoEntry>& entries);

}  // namespace vex::sclm
