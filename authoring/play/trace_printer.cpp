/*
 * Turns instructions, message boxes and choices into single lines of UTF-8 text. Each formatter
 * starts a line and appends fields to it, each after one space. Shift-JIS text is walked by whole
 * characters through quoteCharacter, which escapes line breaks too, so a text cannot split its
 * line. Where a language has a translation, quotedOperand shows that instead; it is UTF-8 already
 * and takes the path of quoteUtf8. Nothing is kept between calls.
 */
#include "authoring/play/trace_printer.h"

#include "common/compiled_script.h"
#include "common/sjis.h"
#include "common/instruction_operands.h"
#include "compiler/decompile/translatable_text.h"
#include "player/language/game_language.h"

#include <cstdio>

namespace vex {

namespace {

std::string hexByte(std::uint8_t byte) {
  // Room for the backslash, the x, two digits and the closing zero.
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

// One character: its UTF-8 form, escaped where needed.
std::string quoteCharacter(std::string_view character) {
  // The character must not be empty. Looking at the first byte is enough: a two-byte character
  // starts above 0x7F, so its second byte, which may be 0x5C like a backslash, is never escaped by
  // itself.
  const auto byte = std::uint8_t(character.front());
  if (byte == '"' || byte == '\\') return {'\\', char(byte)};
  if (byte == '\n') return "\\n";
  if (byte == '\r') return "\\r";
  if (byte < 0x20 || byte == 0x7F) return hexByte(byte);
  if (byte < 0x80) return std::string(character);
  if (const auto utf8 = cp932ToUtf8(character)) return *utf8;
  std::string escaped;
  // With no UTF-8 form, both bytes of a two-byte character are shown, not just the first.
  for (const char c : character) escaped += hexByte(std::uint8_t(c));
  return escaped;
}

// Appends " <field>".  (Building lines by append also keeps g++ 12 from a
// false -Wrestrict warning on `" " + string`.)
void appendField(std::string& line, std::string_view field) {
  line.push_back(' ');
  line.append(field);
}

}  // namespace

std::string shiftJisToDisplay(std::string_view shiftJis) {
  std::string shown;
  for (std::size_t at = 0; at < shiftJis.size(); at = nextCharacter(shiftJis, at))
    shown += quoteCharacter(shiftJis.substr(at, characterLength(shiftJis, at)));
  return shown;
}

std::string quoteShiftJis(std::string_view shiftJis) {
  std::string quoted(1, '"');
  quoted.append(shiftJisToDisplay(shiftJis)).push_back('"');
  return quoted;
}

std::string quoteUtf8(std::string_view utf8) {
  std::string quoted(1, '"');
  for (const char c : utf8) {
    const auto byte = std::uint8_t(c);
    // Every byte of a longer UTF-8 character is 0x80 or above, so going byte by byte copies it
    // unchanged and only ASCII is escaped.
    quoted += byte < 0x80 ? quoteCharacter(std::string_view(&c, 1)) : std::string(1, c);
  }
  quoted.push_back('"');
  return quoted;
}

// The string operand as the trace shows it: translated where the language
// has a translation for it.
std::string quotedOperand(Opcode opcode, std::string_view shiftJis, const GameLanguage* language) {
  const auto kind = sclm::translatableKind(opcode);
  // The translation is looked up by the original Shift-JIS text, and only for opcodes that have a
  // translatable kind.
  const std::string* translated = language && kind ? language->find(*kind, shiftJis) : nullptr;
  return translated ? quoteUtf8(*translated) : quoteShiftJis(shiftJis);
}

std::string formatInstruction(std::string_view scriptName, std::uint32_t offset, std::span<const std::uint8_t> bytes,
                              TextMask mask, const GameLanguage* language) {
  std::string line = shiftJisToDisplay(scriptName);
  appendField(line, std::to_string(offset));
  const OpcodeInfo* info = bytes.empty() ? nullptr : findOpcode(bytes.front());
  if (!info) {
    // The conditional yields an int, so the byte prints as a number: 0xFF gives invalid(255), and
    // no bytes at all give invalid(0).
    appendField(line, "invalid(" + std::to_string(bytes.empty() ? 0 : bytes.front()) + ")");
    return line;
  }
  appendField(line, info->name);
  const InstructionOperands operands = decodeOperands(*info, bytes, mask);
  for (const OperandKind kind : info->operands) {
    if (kind == OperandKind::Number) appendField(line, std::to_string(operands.number));
    if (kind == OperandKind::Target) appendField(line, std::to_string(operands.target));
    if (kind == OperandKind::String) appendField(line, quotedOperand(info->opcode, operands.text, language));
  }
  return line;
}

std::string formatMessageBox(std::string_view title, std::string_view text) {
  std::string line = "box";
  appendField(line, quoteShiftJis(title));
  appendField(line, quoteShiftJis(text));
  return line;
}

std::string formatChoice(std::size_t number, std::string_view caption, const GameLanguage* language) {
  std::string line = "choice";
  appendField(line, std::to_string(number));
  // Passing MenuItem finds the caption under the same kind as in the instruction's own line, so
  // both show the same text.
  appendField(line, quotedOperand(Opcode::MenuItem, caption, language));
  return line;
}

}  // namespace vex
