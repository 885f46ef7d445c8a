#pragma once

// The operands of one instruction of the compiled script, decoded.

#include "common/compiled_script.h"

#include <cstdint>
#include <span>
#include <string>

namespace vex {

struct InstructionOperands {
  std::string text;  // the string operand, unmasked (Shift-JIS)
  std::uint16_t number = 0;
  std::uint32_t target = 0;
};

// `bytes` start at the instruction's opcode.  What lies past their end
// reads as 0, and a string cut short keeps the bytes that are there.
// Strings are unmasked with `mask`.
InstructionOperands decodeOperands(const OpcodeInfo& info, std::span<const std::uint8_t> bytes, TextMask mask);

}  // namespace vex
