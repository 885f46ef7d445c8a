/*
 * Puts an instruction that stopped a tool into words, as an offset with its reason and then as one
 * line for the user.
 */
#include "compiler/decompile/instruction_problem.h"

#include "common/compiled_script.h"
#include "common/sjis.h"

namespace vex::sclm {

InstructionProblem unreadableInstruction(std::span<const std::uint8_t> script, std::size_t offset) {
  const auto at = static_cast<std::uint32_t>(offset);
  // An opcode the table knows can only have failed on its length, so this lookup separates the two
  // reasons.
  if (!findOpcode(script[offset])) return {at, "byte " + std::to_string(script[offset]) + " is no instruction"};
  return {at, std::string(opcodeName(Opcode{script[offset]})) + " runs past the end of the script"};
}

std::string describeProblem(std::string_view scriptName, const InstructionProblem& problem) {
  return cp932ToUtf8Lossy(scriptName) + " offset " + std::to_string(problem.offset) + ": " + problem.reason;
}

}  // namespace vex::sclm
