#pragma once

// Turns one script back into a scenario source that sclm2, with its default
// command words and the quote character given, compiles to the very same
// bytes.  Labels are named L0001,
// L0002, ... in the order they are set.  What no source can write (a jump
// that lands on no label, a message holding the quote character, a new_page
// without its click_wait, bytes after the closing end, ...) is refused with
// the instruction's offset and the reason.

#include "common/text_mask.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/decompile/instruction_problem.h"
#include "compiler/source/source_encoding.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vex::sclm {

struct DecompiledScript {
  std::string source;  // Shift-JIS, CR LF line ends; empty with a problem
  std::optional<InstructionProblem> problem;
};

// `mask` is the one the script's strings are stored with.  `encoding` is how
// the source will be stored: for UTF-8 every string must also come back
// unchanged from its UTF-8 form.
DecompiledScript decompileScript(std::span<const std::uint8_t> script, TextMask mask, SourceEncoding encoding,
                                 char quote = kDefaultQuote);

}  // namespace vex::sclm
