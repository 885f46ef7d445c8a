#pragma once

// Which read units of the story the player has seen.  A read unit is every
// executed message, click_wait, show_image, clear_image and wait; each
// script's units are numbered 1, 2, ... in the order they are passed.  The
// table holds, for the scripts in directory order, their unit counts, one
// flag byte per unit, their label counts and, per label_set, its position
// and the number of units before it (so that a jump can set the counter):
//
//   unit part:  scriptCount x u16 units(s), then sum(units) flag bytes
//   label part: scriptCount x u16 labels(s), then per label u32 position
//               and u16 units before
//
// The read-flags file holds the table with the compiled script's time stamp
// and the table's sizes (player/persist/read_flags_file.h).

#include "common/system_time.h"
#include "player/persist/read_flags_file.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vex {

class ReadFlags {
 public:
  static constexpr std::size_t kLabelRecordSize = 6;
  // Counts are stored in 16 bits and the unit counter must reach count + 1.
  static constexpr std::uint16_t kMaxUnits = 0xFFFE;
  static constexpr std::uint16_t kMaxLabels = 0xFFFF;

  struct LabelRecord {
    std::uint32_t position;  // just after the label_set, as a jump holds it
    std::uint16_t unitsBefore;
    friend bool operator==(const LabelRecord&, const LabelRecord&) = default;
  };

  // What one script contributes to the table.
  struct ScriptUnits {
    std::uint16_t units = 0;
    std::vector<LabelRecord> labels;
  };

  // Walks a script's instructions from offset 0 to its end; an invalid
  // opcode or an instruction running past the end stops the walk.
  static ScriptUnits countScript(std::span<const std::uint8_t> script);

  // A table for the scripts in directory order, nothing read yet.
  static ReadFlags build(std::span<const ScriptUnits> scripts);

  // Takes the flags from a read-flags file made for the same compiled script
  // (same time stamp as a file time, same scriptCount) whose whole layout
  // matches this table: same sizes, unit counts and label records.  False,
  // and nothing changed, for any other file.
  bool adoptFlagsFrom(std::span<const std::uint8_t> file, const SystemTime& fileTime);
  bool adoptFlagsFrom(const ReadFlagsFile& file, const SystemTime& fileTime);
  // The read-flags file for this table.
  ReadFlagsFile fileRecord(const SystemTime& fileTime) const;

  bool empty() const { return table_.empty(); }
  std::uint16_t scriptCount() const { return scriptCount_; }
  std::uint32_t readFlagsSize() const { return std::uint32_t(table_.size()); }
  std::uint32_t unitTableSize() const { return unitTableSize_; }
  std::uint32_t labelTableSize() const { return labelTableSize_; }
  std::span<const std::uint8_t> table() const { return table_; }

  // The counter operations of the script at directory index `script`; a
  // script the table does not know has no units and no labels.
  //
  // Moves the counter to the next unit and tells whether it was read.  Past
  // the last unit the counter stops one beyond it and nothing is read.
  bool nextUnitIsRead(std::uint16_t script, std::uint16_t& counter) const;
  // Marks the unit the counter stands on; nothing before the first unit.
  void markUnitRead(std::uint16_t script, std::uint16_t counter);
  // The counter for a jump to `position`: the units before the first label
  // there, else 0.
  std::uint16_t unitCounterAt(std::uint16_t script, std::uint32_t position) const;

  std::uint16_t unitsOf(std::uint16_t script) const;
  // Byte index in the table of unit k (1-based) of the script.
  std::size_t flagIndex(std::uint16_t script, std::uint16_t unit) const;

 private:
  std::uint16_t labelsOf(std::uint16_t script) const;
  // Byte index of the script's first label record.
  std::size_t firstLabelRecord(std::uint16_t script) const;

  std::vector<std::uint8_t> table_;
  std::uint16_t scriptCount_ = 0;
  std::uint32_t unitTableSize_ = 0;
  std::uint32_t labelTableSize_ = 0;
  // Sums over the scripts before each one, for the index arithmetic.
  std::vector<std::size_t> unitsBefore_;
  std::vector<std::size_t> labelsBefore_;
};

}  // namespace vex
