// Arbitrary bytes as a compiled script file, read as the player reads one:
// the header size peeked from the first bytes, header parse, directory walk,
// lookups, and instruction stepping over every script the directory names,
// with every string operand unmasked; then the text mask found from them.

#include "common/compiled_script.h"
#include "common/text_mask_detector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace {

// The text of a string operand, which follows the opcode, unmasked.
void unmaskString(std::span<const std::uint8_t> instruction) {
  const vex::OpcodeInfo* info = vex::findOpcode(instruction[0]);
  if (!info || info->operands[0] != vex::OperandKind::String) return;
  std::vector<std::uint8_t> text(instruction.begin() + 3, instruction.end());
  vex::TextMask().apply(text);
}

// Steps from instruction to instruction until one is invalid or cut off.
void stepThrough(std::span<const std::uint8_t> script) {
  std::size_t at = 0;
  while (const auto length = vex::instructionLength(script, at)) {
    unmaskString(script.subspan(at, *length));
    at += *length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  stepThrough(file);
  const auto headerSize = vex::CompiledScriptHeader::peekHeaderSize(file.first(std::min<std::size_t>(size, 12)));
  const auto header = vex::CompiledScriptHeader::parse(std::vector<std::uint8_t>(file.begin(), file.end()));
  if (!header) return 0;
  if (headerSize != header->headerSize()) std::abort();
  std::size_t position = 0;
  vex::TextMaskDetector detector(*header);
  for (const vex::DirectoryEntry& entry : header->entries()) {
    header->findByName(entry.name);
    header->findByPosition(position++);
    if (entry.offset > size) continue;
    const auto script = file.subspan(entry.offset).first(std::min<std::size_t>(entry.size, size - entry.offset));
    stepThrough(script);
    for (const vex::StringOperand& operand : vex::stringOperands(script)) {
      if (operand.offset + operand.length > script.size()) std::abort();
    }
    detector.addScript(script);
  }
  detector.detect();
  header->entryAt(header->scriptCount());
  header->findByName(std::string_view(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 16)));
  return 0;
}
