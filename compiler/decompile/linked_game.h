#pragma once

// A compiled script file read back as the linker writes one: the directory
// names every script once, in order, and the scripts follow the header one
// after the other up to the end of the file.  The decompiler and the text
// tools start from it.

#include "common/text_mask.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vex::sclm {

struct LinkedScript {
  std::string name;  // Shift-JIS, as the directory holds it
  std::vector<std::uint8_t> bytes;
};

struct LinkedGame {
  std::vector<LinkedScript> scripts;
  TextMask textMask;  // the mask its strings were written with, as found in them
};

// The game, or what in the file the linker never writes (UTF-8): a wrong
// magic, a directory that does not fill the header or disagrees with the
// script count, an entry out of place, a gap or bytes after the last script.
// The text mask is found as every reader of compiled scripts finds it.
std::variant<LinkedGame, std::string> readLinkedGame(std::span<const std::uint8_t> file);

}  // namespace vex::sclm
