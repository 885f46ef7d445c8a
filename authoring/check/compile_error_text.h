#pragma once

// What vexrun --check says, in English, of a line the compiler fails on:
// what is wrong, the word or label in quotes, and the command or label the
// author may have meant.  The compiler's own boxes stay as they are.

#include "compiler/convert/command_keywords.h"
#include "compiler/convert/script_translator.h"
#include "compiler/source/source_encoding.h"

#include <cstddef>
#include <span>
#include <string>

namespace vex {

// `labels` are the labels the file defines (Shift-JIS), for a jump to a
// label that is not defined.
std::string describeLineFailure(const sclm::LineFailure& failure, const sclm::CommandKeywords& keywords,
                                std::span<const std::string> labels);

// A physical line of `bytes` bytes (as the compiler reads them, in
// Shift-JIS), longer than the compiler takes as one line.
std::string describeLongLine(std::size_t bytes);

std::string describeDecodingError(const sclm::SourceDecodingError& error);

}  // namespace vex
