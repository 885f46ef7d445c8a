/*
 * Walks the operand kinds in table order, with `at` as a cursor that starts behind the opcode byte
 * and moves on by each operand's encoded width, even where the bytes ran out.
 */
#include "common/instruction_operands.h"

#include "common/binary_io.h"

#include <algorithm>

namespace vex {

InstructionOperands decodeOperands(const OpcodeInfo& info, std::span<const std::uint8_t> bytes, TextMask mask) {
  InstructionOperands operands;
  std::size_t at = 1;
  for (const OperandKind kind : info.operands) {
    switch (kind) {
      case OperandKind::Number:
        operands.number = getU16(bytes, at).value_or(0);
        at += 2;
        break;
      case OperandKind::Target:
        operands.target = getU32(bytes, at).value_or(0);
        at += 4;
        break;
      case OperandKind::String: {
        const std::size_t length = getU16(bytes, at).value_or(0);
        // Both ends are clamped: a length of 10 with 4 bytes left yields those 4.
        const std::size_t begin = std::min(at + 2, bytes.size());
        const std::size_t end = std::min(begin + length, bytes.size());
        operands.text.assign(bytes.begin() + std::ptrdiff_t(begin), bytes.begin() + std::ptrdiff_t(end));
        mask.apply(std::span<char>(operands.text));
        // Moves by the stored length, not the clamped one, so operands behind a cut string read as
        // 0.
        at += 2 + length;
        break;
      }
      case OperandKind::Reserved:
        at += 1;
        break;
      case OperandKind::None:
        break;
    }
  }
  return operands;
}

}  // namespace vex
