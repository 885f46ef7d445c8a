#pragma once

// Writes a script again instruction by instruction, with some string
// operands replaced: every jump and choice target is moved to where its
// instruction lands, every string is masked with this build's text mask, and
// all else stays as it was.

#include "common/text_mask.h"
#include "compiler/decompile/instruction_problem.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vex::sclm {

// The instruction's offset in the old script, and its new string operand
// (Shift-JIS).  The caller keeps each within its operand's limit.
using StringReplacements = std::map<std::uint32_t, std::string>;

// The new script, or the first instruction that cannot be read or whose
// target is no instruction's start.  `mask` is the one the old script's
// strings are stored with.
std::variant<std::vector<std::uint8_t>, InstructionProblem> rewriteStrings(std::span<const std::uint8_t> script,
                                                                          TextMask mask,
                                                                          const StringReplacements& replacements);

}  // namespace vex::sclm
