/*
 * Builds the read-flag table and answers the runner's questions about it. countScript() collects
 * one script's units and labels, and build() lays the results of all scripts out in a single byte
 * vector, with running sums beside it that let flagIndex() and firstLabelRecord() find a script's
 * part directly. adoptFlagsFrom() then brings in saved flags, and the counter operations read or
 * set single flag bytes.
 */
#include "player/script/read_flags.h"

#include "common/binary_io.h"
#include "common/compiled_script.h"

#include <algorithm>
#include <compare>
#include <cstring>

namespace vex {

ReadFlags::ScriptUnits ReadFlags::countScript(std::span<const std::uint8_t> script) {
  ScriptUnits counted;
  std::size_t at = 0;
  while (at < script.size()) {
    const auto length = instructionLength(script, at);
    if (!length) break;
    // The length check has already ended the walk at an invalid opcode, so the lookup result can
    // be dereferenced.
    const OpcodeInfo& info = *findOpcode(script[at]);
    // Moved on before the label is recorded: a jump target lies just after the label_set, and
    // unitCounterAt() compares positions for equality.
    at += *length;
    if (info.readUnit && counted.units < kMaxUnits) ++counted.units;
    if (info.opcode == Opcode::LabelSet && counted.labels.size() < kMaxLabels)
      counted.labels.push_back({std::uint32_t(at), counted.units});
  }
  return counted;
}

ReadFlags ReadFlags::build(std::span<const ScriptUnits> scripts) {
  ReadFlags flags;
  flags.scriptCount_ = std::uint16_t(std::min<std::size_t>(scripts.size(), 0xFFFF));
  const std::size_t count = flags.scriptCount_;
  // Entry s is the sum over the scripts before s, and the extra last entry is the total. Two
  // scripts with 3 and 5 units give 0, 3, 8, and a unit part of 2 * 2 + 8 = 12 bytes.
  flags.unitsBefore_.assign(count + 1, 0);
  flags.labelsBefore_.assign(count + 1, 0);
  for (std::size_t s = 0; s < count; ++s) {
    flags.unitsBefore_[s + 1] = flags.unitsBefore_[s] + scripts[s].units;
    flags.labelsBefore_[s + 1] = flags.labelsBefore_[s] + scripts[s].labels.size();
  }
  flags.unitTableSize_ = std::uint32_t(2 * count + flags.unitsBefore_[count]);
  flags.labelTableSize_ = std::uint32_t(2 * count + kLabelRecordSize * flags.labelsBefore_[count]);

  std::vector<std::uint8_t>& table = flags.table_;
  table.reserve(std::size_t(flags.unitTableSize_) + flags.labelTableSize_);
  for (std::size_t s = 0; s < count; ++s) appendU16(table, scripts[s].units);
  // The bytes added after the unit counts are the flags, zero for unread.
  table.resize(flags.unitTableSize_, 0);
  for (std::size_t s = 0; s < count; ++s) appendU16(table, std::uint16_t(scripts[s].labels.size()));
  for (std::size_t s = 0; s < count; ++s) {
    for (const LabelRecord& label : scripts[s].labels) {
      appendU32(table, label.position);
      appendU16(table, label.unitsBefore);
    }
  }
  return flags;
}

bool ReadFlags::adoptFlagsFrom(std::span<const std::uint8_t> file, const SystemTime& fileTime) {
  const auto decoded = decodeReadFlagsFile(file);
  return decoded && adoptFlagsFrom(*decoded, fileTime);
}

bool ReadFlags::adoptFlagsFrom(const ReadFlagsFile& file, const SystemTime& fileTime) {
  if (empty()) return false;
  const auto order = compareAsFileTimes(file.scriptTime, fileTime);
  if (!order || *order != std::strong_ordering::equal) return false;
  if (file.scriptCount != scriptCount_ || file.unitTableSize != unitTableSize_ ||
      file.labelTableSize != labelTableSize_ || file.table.size() != table_.size())
    return false;

  // The unit counts and the whole label part must agree byte for byte; the flags between them are
  // what gets copied. The size checks above keep these ranges inside both tables.
  const std::size_t countsSize = 2 * std::size_t(scriptCount_);
  const auto sameBytes = [&](std::size_t from, std::size_t to) {
    return std::equal(file.table.begin() + std::ptrdiff_t(from), file.table.begin() + std::ptrdiff_t(to),
                      table_.begin() + std::ptrdiff_t(from));
  };
  if (!sameBytes(0, countsSize) || !sameBytes(unitTableSize_, table_.size())) return false;
  std::copy(file.table.begin() + std::ptrdiff_t(countsSize), file.table.begin() + std::ptrdiff_t(unitTableSize_),
            table_.begin() + std::ptrdiff_t(countsSize));
  return true;
}

ReadFlagsFile ReadFlags::fileRecord(const SystemTime& fileTime) const {
  return {fileTime, scriptCount_, unitTableSize_, labelTableSize_, table_};
}

std::uint16_t ReadFlags::unitsOf(std::uint16_t script) const {
  if (script >= scriptCount_) return 0;
  return std::uint16_t(unitsBefore_[script + 1] - unitsBefore_[script]);
}

std::uint16_t ReadFlags::labelsOf(std::uint16_t script) const {
  if (script >= scriptCount_) return 0;
  return std::uint16_t(labelsBefore_[script + 1] - labelsBefore_[script]);
}

// The caller must pass a known script and a unit from 1 up. With 3 and 5 units, unit 2 of script 1
// is at 2 * 2 + 3 + 2 - 1 = 8: four count bytes, three flags of script 0, then one flag before it.
std::size_t ReadFlags::flagIndex(std::uint16_t script, std::uint16_t unit) const {
  return 2 * std::size_t(scriptCount_) + unitsBefore_[script] + unit - 1;
}

std::size_t ReadFlags::firstLabelRecord(std::uint16_t script) const {
  return unitTableSize_ + 2 * std::size_t(scriptCount_) + kLabelRecordSize * labelsBefore_[script];
}

bool ReadFlags::nextUnitIsRead(std::uint16_t script, std::uint16_t& counter) const {
  if (empty()) return false;
  const std::uint16_t units = unitsOf(script);
  // A counter already one past the last unit stays there. With 3 units, a counter of 3 becomes 4
  // and further calls leave it at 4. kMaxUnits keeps that extra step from wrapping 16 bits.
  if (counter > units) return false;
  ++counter;
  if (counter > units) return false;
  return table_[flagIndex(script, counter)] != 0;
}

void ReadFlags::markUnitRead(std::uint16_t script, std::uint16_t counter) {
  // The counter may stand one past the last unit; writing there would hit the next script's first
  // flag or the label part.
  if (empty() || counter == 0 || counter > unitsOf(script)) return;
  table_[flagIndex(script, counter)] = 1;
}

std::uint16_t ReadFlags::unitCounterAt(std::uint16_t script, std::uint32_t position) const {
  const std::uint16_t labels = labelsOf(script);
  if (labels == 0) return 0;
  const std::size_t first = firstLabelRecord(script);
  for (std::size_t k = 0; k < labels; ++k) {
    // The unit count follows the four position bytes of the record.
    const std::size_t record = first + kLabelRecordSize * k;
    if (getU32(table_, record) == position) return getU16(table_, record + 4).value_or(0);
  }
  return 0;
}

}  // namespace vex
