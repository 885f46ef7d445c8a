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

class GameLanguage;

// A Shift-JIS text as UTF-8, with quotes, backslashes and control bytes
// escaped and bytes with no UTF-8 form shown as \xNN.
std::string shiftJisToDisplay(std::string_view shiftJis);
// The same in double quotes.
std::string quoteShiftJis(std::string_view shiftJis);

// A UTF-8 text in double quotes, escaped as quoteShiftJis escapes.
std::string quoteUtf8(std::string_view utf8);

// "<script> <offset> <name> <operands>", e.g. `a.txt 12 wait 30`.
// Strings are quoted, numbers and targets decimal, reserved bytes left out.
// Strings are unmasked with `mask`.  With a language that translates, a
// message, choice caption or window title it has a translation for is shown
// translated.
std::string formatInstruction(std::string_view scriptName, std::uint32_t offset, std::span<const std::uint8_t> bytes,
                              TextMask mask, const GameLanguage* language = nullptr);

// `box "<title>" "<text>"`.
std::string formatMessageBox(std::string_view title, std::string_view text);

// `choice <item number from 1> "<caption>"`, the caption translated as
// formatInstruction translates it.
std::string formatChoice(std::size_t number, std::string_view caption, const GameLanguage* language = nullptr);

}  // namespace vex
