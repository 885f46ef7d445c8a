#pragma once

// Appends instructions of the compiled script format to a byte buffer, with
// their operands encoded: strings masked behind a 2-byte length, 2-byte
// numbers, 4-byte targets.  Labels let a caller write jumps and choice items
// before or after the label they point at; targets are filled in by build().

#include "common/compiled_script.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vex {

enum class TrailingEnd { Append, Omit };

class ScriptBuilder {
 public:
  struct Label {
    std::size_t id;
  };

  // Strings are stored with `mask`: this build's unless a test asks for
  // another build's.
  explicit ScriptBuilder(TextMask mask = TextMask()) : mask_(mask) {}

  // An instruction without operands (end, click_wait, show_image, ...).
  void op(Opcode opcode);
  // An instruction whose only operand is a string (message, load_image, ...).
  // The text is given unmasked.  False, and nothing written, if it is longer
  // than a 2-byte length can hold; the per-opcode limits are the caller's.
  bool stringOp(Opcode opcode, std::string_view text);
  // An instruction whose only operand is a number (wait, cd_play).
  void numberOp(Opcode opcode, std::uint16_t value);

  // label_set with its reserved byte.  Returns the offset just after it,
  // which is what a jump to it holds.
  std::uint32_t labelSet();
  // label_jump / menu_item with an explicit target.  Each returns the offset
  // of its 4-byte target, for patchTarget.
  std::size_t labelJump(std::uint32_t target);
  std::optional<std::size_t> menuItem(std::uint32_t target, std::string_view caption);
  // Overwrites a 4-byte target written earlier.
  void patchTarget(std::size_t targetOffset, std::uint32_t target);

  // Named labels resolved by build().
  Label newLabel();
  void setLabel(Label label);  // writes label_set and binds the label after it
  void labelJump(Label label);
  bool menuItem(Label label, std::string_view caption);

  std::size_t size() const { return bytes_.size(); }
  // The bytes written so far, targets of unbound labels still 0.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // The finished script: every label target filled in, followed by the one
  // closing `end` byte the converter adds when asked.  nullopt if a jump
  // refers to a label that was never set.
  std::optional<std::vector<std::uint8_t>> build(TrailingEnd trailingEnd) const;

 private:
  struct LabelReference {
    std::size_t targetOffset;
    std::size_t labelId;
  };

  void appendTarget(std::uint32_t target);
  // The text must fit a 2-byte length.
  void appendString(std::string_view text);

  TextMask mask_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::optional<std::uint32_t>> labelValues_;
  std::vector<LabelReference> references_;
};

}  // namespace vex
