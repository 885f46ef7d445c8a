/*
 * Walks the bytes of each script in a linked game, one instruction after another, and collects the
 * strings shown to the player together with their place and length limit. translatableKind picks
 * the instructions, and the game's text mask is applied while their operands are decoded. One
 * unreadable instruction ends the whole search with a problem text in place of the list.
 */
#include "compiler/decompile/translatable_text.h"

#include "common/compiled_script.h"
#include "common/instruction_operands.h"
#include "common/sjis.h"
#include "compiler/decompile/instruction_problem.h"

#include <optional>

namespace vex::sclm {

std::optional<TextKind> translatableKind(Opcode opcode) {
  switch (opcode) {
    case Opcode::Message:
      return TextKind::Message;
    case Opcode::MenuItem:
      return TextKind::Caption;
    case Opcode::WndTitle:
      return TextKind::Title;
    default:
      return std::nullopt;
  }
}

std::variant<std::vector<TranslatableText>, std::string> findTranslatableTexts(const LinkedGame& game) {
  std::vector<TranslatableText> texts;
  for (std::size_t position = 0; position < game.scripts.size(); ++position) {
    const LinkedScript& script = game.scripts[position];
    // The offset moves only by whole instruction lengths at the end of the body; any other step
    // would take operand bytes for opcodes.
    for (std::size_t at = 0; at < script.bytes.size();) {
      const auto length = instructionLength(script.bytes, at);
      if (!length) {
        return describeProblem(script.name, unreadableInstruction(script.bytes, at));
      }
      // The dereference relies on instructionLength having accepted the byte at this offset just
      // before.
      const OpcodeInfo& info = *findOpcode(script.bytes[at]);
      const auto kind = translatableKind(info.opcode);
      if (kind) {
        std::string text = decodeOperands(info, std::span(script.bytes).subspan(at, *length), game.textMask).text;
        if (!text.empty()) {
          texts.push_back({position, std::uint32_t(at), *kind, std::move(text), info.maxStringLength});
        }
      }
      at += *length;
    }
  }
  return texts;
}

std::string textContext(std::string_view scriptName, std::uint32_t offset) {
  // The conversion is the lossy one, so a name without an exact UTF-8 form still gives a context.
  return cp932ToUtf8Lossy(scriptName) + " " + std::to_string(offset);
}

std::string_view textKindName(TextKind kind) {
  switch (kind) {
    case TextKind::Message:
      return "message";
    case TextKind::Caption:
      return "choice caption";
    case TextKind::Title:
      return "window title";
  }
  return {};
}

}  // namespace vex::sclm
