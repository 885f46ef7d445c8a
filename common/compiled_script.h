#pragma once

// The compiled script file (.asm): a directory of named scripts followed by
// their byte-coded instruction streams.  Everything here is bounds-checked:
// the bytes may come from any file.

#include "common/text_mask.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vex {

inline constexpr std::string_view kCompiledScriptMagic = "RAZODIZE";
// magic (8) + headerSize (4) + scriptCount (2)
inline constexpr std::size_t kCompiledScriptFixedHeaderSize = 14;
// index (2) + nameLength (1) + offset (4) + size (4), followed by the name
inline constexpr std::size_t kDirectoryEntryFixedSize = 11;

enum class Opcode : std::uint8_t {
  End = 0,
  Message = 1,
  ClickWait = 2,
  NewLine = 3,
  NewPage = 4,
  LoadImage = 5,
  ShowImage = 6,
  ClearImage = 7,
  LoadScript = 8,
  LabelSet = 9,
  LabelJump = 10,
  Wait = 11,
  WndTitle = 12,
  Title = 13,
  MenuItem = 14,
  MenuOpen = 15,
  WavePlay = 16,
  WaveStop = 17,
  MidiPlay = 18,
  MidiStop = 19,
  CdPlay = 20,
  CdStop = 21,
};
inline constexpr std::size_t kOpcodeCount = 22;

enum class OperandKind : std::uint8_t {
  None,
  String,    // 2-byte length L, then L masked text bytes
  Number,    // 2-byte unsigned value
  Target,    // 4-byte offset into the same script
  Reserved,  // 1 byte, written as 0, ignored
};

struct OpcodeInfo {
  Opcode opcode;
  std::string_view name;                // e.g. "label_jump"
  std::array<OperandKind, 2> operands;  // in file order, None-padded
  std::uint16_t maxStringLength;        // longest text the string operand may hold, 0 without one
  bool readUnit;                        // advances the read-unit counter when executed
};

// The row for an opcode byte, or nullptr for the invalid opcodes 22-255.
const OpcodeInfo* findOpcode(std::uint8_t opcode);
const OpcodeInfo& opcodeInfo(Opcode opcode);
std::string_view opcodeName(Opcode opcode);

// Length in bytes of the instruction starting at `position`, operands
// included.  nullopt when the opcode is invalid, when `position` is at or past
// the end, or when the instruction would run past the end of `script`.
std::optional<std::size_t> instructionLength(std::span<const std::uint8_t> script, std::size_t position);

// Where one string operand of a script lies: its text bytes, still masked,
// start at `offset` and run for `length` bytes.
struct StringOperand {
  Opcode opcode;
  std::size_t offset;
  std::size_t length;
};
// The string operands of a script in instruction order, from its first
// instruction up to the first one that is invalid or runs past the end.
std::vector<StringOperand> stringOperands(std::span<const std::uint8_t> script);
// Stores the strings of a script, masked with `from`, masked with `to` instead.
void remaskStrings(std::span<std::uint8_t> script, TextMask from, TextMask to);
// The walk over a script's instructions from offset 0, which stops at the
// end or at the first invalid instruction.  Whether it passes the start of
// an instruction at `position`, or ends exactly there at the script's end.
bool isInstructionStart(std::span<const std::uint8_t> script, std::size_t position);
// How many instructions of that walk advance the read-unit counter.
std::size_t countReadUnits(std::span<const std::uint8_t> script);

// One directory entry.  `name` views the header's own bytes.
struct DirectoryEntry {
  std::uint16_t index;
  std::uint8_t nameLength;
  std::uint32_t offset;
  std::uint32_t size;
  std::string_view name;
};

// The header of a compiled script: magic, headerSize, scriptCount and the
// directory.  It owns a copy of the header bytes for the life of the player.
class CompiledScriptHeader {
 public:
  // Checks the magic in the first 12 bytes of a file and returns headerSize,
  // so that a reader knows how much of the file to read next.
  static std::optional<std::uint32_t> peekHeaderSize(std::span<const std::uint8_t> prefix);

  // Accepts the first headerSize bytes of a file (or the whole file; bytes
  // beyond headerSize are dropped).  Fails when the magic differs, when
  // headerSize is below the 14 fixed bytes, or when fewer than 14 bytes are
  // present.  A buffer shorter than headerSize is kept: the directory walk
  // simply ends where the bytes end.
  static std::optional<CompiledScriptHeader> parse(std::vector<std::uint8_t> bytes);

  std::uint32_t headerSize() const { return headerSize_; }
  std::uint16_t scriptCount() const { return scriptCount_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  // The mask the scripts' string operands are stored with: this build's,
  // unless the reader that opened the file found another.
  TextMask textMask() const { return textMask_; }
  void setTextMask(TextMask mask) { textMask_ = mask; }

  // The directory walk: entries from the first on, as long as each entry
  // starts and ends inside the header.  scriptCount takes no part.
  std::vector<DirectoryEntry> entries() const;
  // The entry at directory position k (0-based), if the walk reaches it.
  std::optional<DirectoryEntry> entryAt(std::size_t position) const;
  // The first entry whose nameLength is not 0 and whose name equals `name`
  // over the shorter of the two lengths, ASCII letter case ignored.  An empty
  // name finds nothing.
  std::optional<DirectoryEntry> findByName(std::string_view name) const;
  // How the player addresses script k: the k-th entry's name, looked up by
  // name.  So an earlier entry whose name matches over the shorter length wins,
  // and an entry with an empty name cannot be reached.  The directory is
  // indexed once, when the header is read: this takes constant time.
  std::optional<DirectoryEntry> findByPosition(std::size_t position) const;

 private:
  CompiledScriptHeader(std::vector<std::uint8_t> bytes, std::uint32_t headerSize, std::uint16_t scriptCount);
  // The entry starting at byte `at`, if it lies wholly inside the header.
  std::optional<DirectoryEntry> entryStartingAt(std::size_t at) const;

  std::vector<std::uint8_t> bytes_;
  std::uint32_t headerSize_;
  std::uint16_t scriptCount_;
  TextMask textMask_;
  std::vector<std::uint32_t> entryStarts_;  // where each entry of the walk starts
  std::vector<std::uint32_t> nameTargets_;  // the position findByPosition answers for each entry
};

}  // namespace vex
