#pragma once

// The strings of a game that a translator translates: every non-empty
// message, choice caption and window title, once per place.  File names
// (pictures, sounds, scripts) are never among them.

#include "common/compiled_script.h"
#include "compiler/decompile/linked_game.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vex::sclm {

enum class TextKind { Message, Caption, Title };

struct TranslatableText {
  std::size_t script;      // position in the game's directory
  std::uint32_t offset;    // of the instruction in its script
  TextKind kind;
  std::string text;        // Shift-JIS
  std::size_t maxLength;   // the most bytes its operand may hold
};

// In link order, each script's in instruction order; or the first
// instruction that cannot be read ("a.txt offset 12: ...", UTF-8).
std::variant<std::vector<TranslatableText>, std::string> findTranslatableTexts(const LinkedGame& game);

// The kind of string the instruction's string operand is, nullopt for one
// that is never translated (a file or script name).
std::optional<TextKind> translatableKind(Opcode opcode);

// What tells two places apart in a PO file: "start.txt 13", the script's
// name and the instruction's offset, as vexrun's trace gives them (UTF-8).
std::string textContext(std::string_view scriptName, std::uint32_t offset);
// "message", "choice caption" or "window title".
std::string_view textKindName(TextKind kind);

}  // namespace vex::sclm
