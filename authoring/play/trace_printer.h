#pragma once

// The lines vexrun prints: one per executed instruction, message box and
// answered choice, with Shift-JIS texts shown as UTF-8.

#include "common/text_mask.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vex {

// A Shift-JIS text as UTF-8, with quotes, backslashes and control bytes
// escaped and bytes with no UTF-8 form shown as \xNN.
std::string shiftJisToDisplay(std::string_view shiftJis);
// The same in double quotes.
std::string quoteShiftJis(std::string_view shiftJis);

// "<script> <offset> <name> <operands>", e.g. `a.txt 12 wait 30`.
// Strings are quoted, numbers and targets decimal, reserved bytes left out.
// Strings are unmasked with `mask`.
std::string formatInstruction(std::string_view scriptName, std::uint32_t offset, std::span<const std::uint8_t> bytes,
                              TextMask mask);

// `box "<title>" "<text>"`.
std::string formatMessageBox(std::string_view title, std::string_view text);

// `choice <item number from 1> "<caption>"`.
std::string formatChoice(std::size_t number, std::string_view caption);

}  // namespace vex
