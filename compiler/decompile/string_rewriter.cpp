/*
 * Copies a script through a ScriptBuilder one instruction at a time, because a string of another
 * length shifts everything after it. Along the way it notes where each old offset ends up and
 * writes jumps with their old targets. Only after the last instruction are the new places of
 * forward targets known, so the targets are patched then.
 */
#include "compiler/decompile/string_rewriter.h"

#include "common/compiled_script.h"
#include "common/instruction_operands.h"
#include "common/script_builder.h"

namespace vex::sclm {
namespace {

struct Jump {
  std::uint32_t offset;       // of the instruction in the old script
  std::uint32_t target;       // in the old script
  std::size_t targetOffset;   // where the new script holds it
};

// Writes one instruction with `text` as its string operand; the target's
// offset in the new script for a jump or choice.
std::optional<std::size_t> write(ScriptBuilder& builder, const OpcodeInfo& info, const InstructionOperands& operands,
                                 std::string_view text) {
  // The kind of the first operand is enough to choose the builder call, except that a target
  // followed by a string is a menu_item and a target alone a label_jump.
  switch (info.operands[0]) {
    case OperandKind::None:
      builder.op(info.opcode);
      return std::nullopt;
    case OperandKind::String:
      builder.stringOp(info.opcode, text);
      return std::nullopt;
    case OperandKind::Number:
      builder.numberOp(info.opcode, operands.number);
      return std::nullopt;
    case OperandKind::Reserved:
      builder.labelSet();
      return std::nullopt;
    case OperandKind::Target:
      if (info.operands[1] == OperandKind::String) return builder.menuItem(operands.target, text);
      return builder.labelJump(operands.target);
  }
  return std::nullopt;
}

}  // namespace

std::variant<std::vector<std::uint8_t>, InstructionProblem> rewriteStrings(std::span<const std::uint8_t> script,
                                                                          TextMask mask,
                                                                          const StringReplacements& replacements) {
  ScriptBuilder builder;
  std::map<std::uint32_t, std::uint32_t> newOffsets;
  std::vector<Jump> jumps;
  for (std::size_t at = 0; at < script.size();) {
    const auto length = instructionLength(script, at);
    if (!length) return unreadableInstruction(script, at);
    const auto offset = static_cast<std::uint32_t>(at);
    // Noted before the instruction is written, while the builder's size is still the place where
    // it will start.
    newOffsets[offset] = static_cast<std::uint32_t>(builder.size());
    const OpcodeInfo& info = *findOpcode(script[at]);
    const InstructionOperands operands = decodeOperands(info, script.subspan(at, *length), mask);
    // A replacement whose offset is not the start of an instruction is never looked up and so has
    // no effect.
    const auto replaced = replacements.find(offset);
    const std::string& text = replaced == replacements.end() ? operands.text : replaced->second;
    if (const auto targetOffset = write(builder, info, operands, text)) {
      jumps.push_back({offset, operands.target, *targetOffset});
    }
    at += *length;
  }
  // The end of the script is a valid target too: a jump to a label_set that is the last
  // instruction points there.
  newOffsets[static_cast<std::uint32_t>(script.size())] = static_cast<std::uint32_t>(builder.size());
  for (const Jump& jump : jumps) {
    const auto moved = newOffsets.find(jump.target);
    if (moved == newOffsets.end()) {
      return InstructionProblem{jump.offset, "jumps to offset " + std::to_string(jump.target) +
                                                 ", where no instruction starts"};
    }
    // If a string before the target grew by 4 bytes, a jump to 40 becomes one to 44.
    builder.patchTarget(jump.targetOffset, moved->second);
  }
  // The old script's closing end was copied like any other instruction, so the builder must not
  // add another.
  return *builder.build(TrailingEnd::Omit);
}

}  // namespace vex::sclm
