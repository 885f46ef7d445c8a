#pragma once

// What stops a tool at one instruction of a script: its offset and why.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vex::sclm {

struct InstructionProblem {
  std::uint32_t offset;
  std::string reason;  // UTF-8
};

// Why no instruction can be read at `offset`: the opcode is none of the
// table's, or the instruction runs past the end of the script.
InstructionProblem unreadableInstruction(std::span<const std::uint8_t> script, std::size_t offset);

// "start.txt offset 12: why", the script's name (Shift-JIS) shown in UTF-8.
std::string describeProblem(std::string_view scriptName, const InstructionProblem& problem);

}  // namespace vex::sclm
