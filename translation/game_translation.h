#pragma once

// A game with its strings replaced from a PO file, converted to Shift-JIS:
// an entry named by its text and kind (see text_identity.h) replaces that
// string in every place it stands; an entry of the older templates, whose
// msgctxt names a script and an offset ("start.txt 53"), replaces the string
// of that place when its msgid is still that string.  Entries that are empty
// or fuzzy replace nothing.  Jumps and the directory are computed anew; all
// strings are masked with this build's text mask.

#include "compiler/decompile/linked_game.h"
#include "translation/po_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vex::sclm {

// Why one entry's translation cannot be used.
struct EntryProblem {
  int poLine;        // of the msgstr keyword
  std::size_t byte;  // in the translation, of the character at fault; npos when the whole is at fault
  std::string text;  // UTF-8
};

struct GameTranslation {
  std::vector<std::uint8_t> file;  // the compiled script; empty with a problem
  std::size_t translated = 0;      // strings replaced
  std::size_t unmatched = 0;       // entries that name no string of the game
  // UTF-8: what in the game cannot be read, "" when all of it can.
  std::string problem;
  std::vector<EntryProblem> entryProblems;  // every entry that cannot be used, in file order
};

GameTranslation translateGame(const LinkedGame& game, const std::vector<PoEntry>& entries);

}  // namespace vex::sclm
