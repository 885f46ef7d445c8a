/*
 * Decodes compiled scripts: one table gives each opcode its operands, and instructionLength
 * measures an instruction from it. The script walks, which collect strings, test instruction
 * starts and count read units, step by that length and end at the first instruction it cannot
 * measure. The header class trims a file's leading bytes to headerSize and walks the directory
 * once at construction, keeping the byte offset where each entry starts. Later lookups decode
 * entries again from those offsets, so they depend on the header bytes staying unchanged.
 */
#include "common/compiled_script.h"

#include "common/binary_io.h"
#include "common/script_name_index.h"
#include "common/sjis.h"

#include <algorithm>
#include <cstring>

namespace vex {
namespace {

using K = OperandKind;

constexpr std::size_t kHeaderSizeOffset = 8;
constexpr std::size_t kScriptCountOffset = 12;
constexpr std::uint16_t kMaxMessageLength = 1021;
constexpr std::uint16_t kMaxNameLength = 255;

// One row per opcode, indexed by the opcode byte.
constexpr std::array<OpcodeInfo, kOpcodeCount> kOpcodes{{
    {Opcode::End, "end", {K::None, K::None}, 0, false},
    {Opcode::Message, "message", {K::String, K::None}, kMaxMessageLength, true},
    {Opcode::ClickWait, "click_wait", {K::None, K::None}, 0, true},
    {Opcode::NewLine, "new_line", {K::None, K::None}, 0, false},
    {Opcode::NewPage, "new_page", {K::None, K::None}, 0, false},
    {Opcode::LoadImage, "load_image", {K::String, K::None}, kMaxNameLength, false},
    {Opcode::ShowImage, "show_image", {K::None, K::None}, 0, true},
    {Opcode::ClearImage, "clear_image", {K::None, K::None}, 0, true},
    {Opcode::LoadScript, "load_script", {K::String, K::None}, kMaxNameLength, false},
    {Opcode::LabelSet, "label_set", {K::Reserved, K::None}, 0, false},
    {Opcode::LabelJump, "label_jump", {K::Target, K::None}, 0, false},
    {Opcode::Wait, "wait", {K::Number, K::None}, 0, true},
    {Opcode::WndTitle, "wnd_title", {K::String, K::None}, kMaxNameLength, false},
    {Opcode::Title, "title", {K::None, K::None}, 0, false},
    {Opcode::MenuItem, "menu_item", {K::Target, K::String}, kMaxNameLength, false},
    {Opcode::MenuOpen, "menu_open", {K::None, K::None}, 0, false},
    {Opcode::WavePlay, "wave_play", {K::String, K::None}, kMaxNameLength, false},
    {Opcode::WaveStop, "wave_stop", {K::None, K::None}, 0, false},
    {Opcode::MidiPlay, "midi_play", {K::String, K::None}, kMaxNameLength, false},
    {Opcode::MidiStop, "midi_stop", {K::None, K::None}, 0, false},
    {Opcode::CdPlay, "cd_play", {K::Number, K::None}, 0, false},
    {Opcode::CdStop, "cd_stop", {K::None, K::None}, 0, false},
}};

// std::all_of rather than std::ranges::all_of: libc++ 13 (the web build's) has not the latter.
static_assert(std::all_of(kOpcodes.begin(), kOpcodes.end(), [](const OpcodeInfo& row) {
  // The distance of a row from the start of the table is its index. findOpcode and opcodeInfo
  // index by opcode without searching, so a row out of order must stop the build.
  return static_cast<std::size_t>(row.opcode) == static_cast<std::size_t>(&row - kOpcodes.data());
}));

// Bytes of one operand at `at`, or nullopt if it runs past the end.
std::optional<std::size_t> operandLength(OperandKind kind, std::span<const std::uint8_t> script, std::size_t at) {
  switch (kind) {
    case K::None:
      return 0;
    case K::Reserved:
      return 1;
    case K::Number:
      return 2;
    case K::Target:
      return 4;
    case K::String: {
      // Only the length prefix is checked here. Whether the text itself, or a fixed-size operand,
      // fits in the script is left to instructionLength.
      const auto length = getU16(script, at);
      if (!length) return std::nullopt;
      return 2 + std::size_t{*length};
    }
  }
  return std::nullopt;
}

}  // namespace

const OpcodeInfo* findOpcode(std::uint8_t opcode) {
  if (opcode >= kOpcodeCount) return nullptr;
  return &kOpcodes[opcode];
}

const OpcodeInfo& opcodeInfo(Opcode opcode) { return kOpcodes[static_cast<std::size_t>(opcode)]; }

std::string_view opcodeName(Opcode opcode) { return opcodeInfo(opcode).name; }

std::optional<std::size_t> instructionLength(std::span<const std::uint8_t> script, std::size_t position) {
  // This check also keeps script.size() - position below from wrapping around.
  if (position >= script.size()) return std::nullopt;
  const OpcodeInfo* info = findOpcode(script[position]);
  if (!info) return std::nullopt;
  std::size_t length = 1;
  for (OperandKind kind : info->operands) {
    // Operands are measured in file order, since a string's length decides where the next operand
    // starts. A message with 3 text bytes takes 1 + 2 + 3 = 6 bytes; a menu_item with the same
    // text takes 1 + 4 + 2 + 3 = 10.
    const auto operand = operandLength(kind, script, position + length);
    if (!operand) return std::nullopt;
    length += *operand;
  }
  if (length > script.size() - position) return std::nullopt;
  return length;
}

std::vector<StringOperand> stringOperands(std::span<const std::uint8_t> script) {
  std::vector<StringOperand> strings;
  std::size_t at = 0;
  while (const auto length = instructionLength(script, at)) {
    const OpcodeInfo& info = *findOpcode(script[at]);
    std::size_t operand = at + 1;
    for (OperandKind kind : info.operands) {
      // instructionLength has just measured these same operands, so neither this nor the opcode
      // lookup above can come back empty.
      const std::size_t operandBytes = *operandLength(kind, script, operand);
      // The offset skips the 2-byte length prefix, and the length leaves it out, so that only text
      // bytes are described.
      if (kind == K::String) strings.push_back({info.opcode, operand + 2, operandBytes - 2});
      operand += operandBytes;
    }
    at += *length;
  }
  return strings;
}

void remaskStrings(std::span<std::uint8_t> script, TextMask from, TextMask to) {
  // One mask combining both bytes converts each string in a single pass, without storing the
  // unmasked text in between. Lengths and opcodes are left alone, so the operand offsets collected
  // beforehand stay valid.
  const TextMask change(from.byte() ^ to.byte());
  for (const StringOperand& operand : stringOperands(script)) change.apply(script.subspan(operand.offset, operand.length));
}

std::optional<std::uint32_t> CompiledScriptHeader::peekHeaderSize(std::span<const std::uint8_t> prefix) {
  if (prefix.size() < kCompiledScriptMagic.size() ||
      std::memcmp(prefix.data(), kCompiledScriptMagic.data(), kCompiledScriptMagic.size()) != 0) {
    return std::nullopt;
  }
  // A prefix of 8 to 11 bytes passes the magic check but is too short for this number, which then
  // gives nullopt.
  return getU32(prefix, kHeaderSizeOffset);
}

std::optional<CompiledScriptHeader> CompiledScriptHeader::parse(std::vector<std::uint8_t> bytes) {
  const auto headerSize = peekHeaderSize(bytes);
  if (!headerSize || *headerSize < kCompiledScriptFixedHeaderSize) return std::nullopt;
  const auto scriptCount = getU16(bytes, kScriptCountOffset);
  if (!scriptCount) return std::nullopt;
  // headerSize is at least 14 here, so the cut never reaches the fixed fields. After it, the end
  // of the buffer is the only limit the directory walk has to respect.
  if (bytes.size() > *headerSize) bytes.resize(*headerSize);
  return CompiledScriptHeader(std::move(bytes), *headerSize, *scriptCount);
}

CompiledScriptHeader::CompiledScriptHeader(std::vector<std::uint8_t> bytes, std::uint32_t headerSize,
                                           std::uint16_t scriptCount)
    : bytes_(std::move(bytes)), headerSize_(headerSize), scriptCount_(scriptCount) {
  std::vector<std::string_view> names;
  std::size_t at = kCompiledScriptFixedHeaderSize;
  // An entry takes at least 11 bytes, so the walk always ends. With a 5-byte name the first entry
  // runs from 14 to 14 + 11 + 5 = 30, where the second starts.
  while (const auto entry = entryStartingAt(at)) {
    // Offsets are kept instead of entries because an entry's name points into bytes_, and a copied
    // header has its own buffer. They fit 32 bits, as bytes_ is no longer than headerSize.
    entryStarts_.push_back(std::uint32_t(at));
    names.push_back(entry->name);
    at += kDirectoryEntryFixedSize + entry->nameLength;
  }
  nameTargets_ = firstMatchingNames(names);
}

std::optional<DirectoryEntry> CompiledScriptHeader::entryStartingAt(std::size_t at) const {
  // bytes_ never holds more than headerSize bytes, so its end is the limit.
  if (at >= bytes_.size() || bytes_.size() - at < kDirectoryEntryFixedSize) return std::nullopt;
  const std::uint8_t nameLength = bytes_[at + 2];
  // The fixed 11 bytes are known to be present by now, so the subtraction cannot wrap and the
  // number reads below cannot fail.
  if (bytes_.size() - at - kDirectoryEntryFixedSize < nameLength) return std::nullopt;
  const char* name = reinterpret_cast<const char*>(bytes_.data() + at + kDirectoryEntryFixedSize);
  return DirectoryEntry{
      .index = *getU16(bytes_, at),
      .nameLength = nameLength,
      .offset = *getU32(bytes_, at + 3),
      .size = *getU32(bytes_, at + 7),
      .name = std::string_view(name, nameLength),
  };
}

std::vector<DirectoryEntry> CompiledScriptHeader::entries() const {
  std::vector<DirectoryEntry> result;
  // Each start was recorded only after its entry decoded whole, and bytes_ does not change
  // afterwards, so the dereference holds.
  for (const std::uint32_t at : entryStarts_) result.push_back(*entryStartingAt(at));
  return result;
}

std::optional<DirectoryEntry> CompiledScriptHeader::entryAt(std::size_t position) const {
  if (position >= entryStarts_.size()) return std::nullopt;
  return entryStartingAt(entryStarts_[position]);
}

std::optional<DirectoryEntry> CompiledScriptHeader::findByName(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  for (const std::uint32_t at : entryStarts_) {
    const DirectoryEntry entry = *entryStartingAt(at);
    // Comparing over the shorter length makes "intro" match an entry "INTRO.TXT", and the reverse.
    // An entry with an empty name would match everything over 0 characters, hence the nameLength
    // test.
    const std::size_t common = std::min(name.size(), entry.name.size());
    if (entry.nameLength != 0 && equalsIgnoringAsciiCase(name.substr(0, common), entry.name.substr(0, common))) {
      return entry;
    }
  }
  return std::nullopt;
}

std::optional<DirectoryEntry> CompiledScriptHeader::findByPosition(std::size_t position) const {
  // nameTargets_ has one element for each entry of the walk, so a position past the directory is
  // refused here too.
  if (position >= nameTargets_.size() || nameTargets_[position] == kNoMatchingName) return std::nullopt;
  return entryAt(nameTargets_[position]);
}

bool isInstructionStart(std::span<const std::uint8_t> script, std::size_t position) {
  std::size_t at = 0;
  // A position inside an instruction is stepped over. In the bytes 01 00 00 00, an empty message
  // followed by end, the walk visits 0, 3 and 4: position 1 leaves it at 3 and gives false, while
  // 4 is the script's end and gives true.
  while (at < position) {
    const auto length = instructionLength(script, at);
    if (!length) return false;
    at += *length;
  }
  return at == position && (at == script.size() || instructionLength(script, at));
}

std::size_t countReadUnits(std::span<const std::uint8_t> script) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < script.size();) {
    const auto length = instructionLength(script, at);
    // An instruction that cannot be measured ends the count, but the units before it still stand.
    if (!length) break;
    if (findOpcode(script[at])->readUnit) ++units;
    at += *length;
  }
  return units;
}

}  // namespace vex
