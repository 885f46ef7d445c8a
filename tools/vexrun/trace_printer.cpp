/*
 * Turns script instructions and message boxes into single lines of UTF-8 text. Shift-JIS strings
 * are taken apart character by character, with quotes, backslashes, control bytes and whatever has
 * no UTF-8 form escaped, so a string from a script cannot break the line it is shown on.
 */
#include "tools/vexrun/trace_printer.h"

#include "common/binary_io.h"
#include "common/compiled_script.h"
#include "common/sjis.h"

#include <cstdio>

namespace vex {

namespace {

std::string hexByte(std::uint8_t byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

// One character: its UTF-8 form, escaped where needed.
std::string quoteCharacter(std::string_view character) {
  const auto byte = std::uint8_t(character.front());
  // Only the first byte is tested, and there must be one. In Shift-JIS the second byte of a
  // character can also be 0x5C, as in 0x83 0x5C; such a character goes whole to the conversion
  // below and is not taken for a backslash.
  if (byte == '"' || byte == '\\') return std::string("\\") + char(byte);
  if (byte == '\n') return "\\n";
  if (byte == '\r') return "\\r";
  if (byte < 0x20 || byte == 0x7F) return hexByte(byte);
  if (byte < 0x80) return std::string(character);
  if (const auto utf8 = cp932ToUtf8(character)) return *utf8;
  std::string escaped;
  for (const char c : character) escaped += hexByte(std::uint8_t(c));
  return escaped;
}

}  // namespace

std::string shiftJisToDisplay(std::string_view shiftJis) {
  std::string shown;
  for (std::size_t at = 0; at < shiftJis.size(); at = nextCharacter(shiftJis, at))
    shown += quoteCharacter(shiftJis.substr(at, characterLength(shiftJis, at)));
  return shown;
}

std::string quoteShiftJis(std::string_view shiftJis) { return "\"" + shiftJisToDisplay(shiftJis) + "\""; }

std::string formatInstruction(std::string_view scriptName, std::uint32_t offset,
                              std::span<const std::uint8_t> bytes) {
  std::string line = shiftJisToDisplay(scriptName) + " " + std::to_string(offset) + " ";
  const OpcodeInfo* info = bytes.empty() ? nullptr : findOpcode(bytes.front());
  // Empty input prints invalid(0), just as an unknown opcode 0 does.
  if (!info) return line + "invalid(" + std::to_string(bytes.empty() ? 0 : bytes.front()) + ")";
  line += info->name;
  std::size_t at = 1;
  for (const OperandKind kind : info->operands) {
    if (kind == OperandKind::None || kind == OperandKind::Reserved) continue;
    if (kind == OperandKind::Number) {
      line += " " + std::to_string(getU16(bytes, at).value_or(0));
      at += 2;
    } else if (kind == OperandKind::Target) {
      line += " " + std::to_string(getU32(bytes, at).value_or(0));
      at += 4;
    } else {
      const std::size_t length = getU16(bytes, at).value_or(0);
      at += 2;
      // Both ends are clamped to the instruction, so a length that runs past it shows what is
      // there: with 10 bytes, `at` 3 and length 20, the last 7 bytes.
      std::string text(bytes.begin() + std::ptrdiff_t(std::min(at, bytes.size())),
                       bytes.begin() + std::ptrdiff_t(std::min(at + length, bytes.size())));
      applyTextMask(std::span<char>(text));
      line += " " + quoteShiftJis(text);
      at += length;
    }
  }
  return line;
}

std::string formatMessageBox(std::string_view title, std::string_view text) {
  return "box " + quoteShiftJis(title) + " " + quoteShiftJis(text);
}

}  // namespace vex
