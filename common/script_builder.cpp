/*
 * Encodes instructions straight into one growing buffer, with a zero target wherever a jump or
 * choice item names a label. Each such use records where its target sits, setLabel stores the
 * offset the label stands for, and build() joins the two on a copy, so the builder can be extended
 * and built again.
 */
#include "common/script_builder.h"

#include "common/binary_io.h"

#include <limits>

namespace vex {

void ScriptBuilder::op(Opcode opcode) { bytes_.push_back(static_cast<std::uint8_t>(opcode)); }

bool ScriptBuilder::stringOp(Opcode opcode, std::string_view text) {
  // Tested before the opcode goes out, because appendString narrows the size to 16 bits: 65536
  // would be stored as 0.
  if (text.size() > std::numeric_limits<std::uint16_t>::max()) return false;
  op(opcode);
  appendString(text);
  return true;
}

void ScriptBuilder::numberOp(Opcode opcode, std::uint16_t value) {
  op(opcode);
  appendU16(bytes_, value);
}

std::uint32_t ScriptBuilder::labelSet() {
  op(Opcode::LabelSet);
  bytes_.push_back(0);
  // Taken after both bytes, so a label_set at offset 0 yields 2.
  return static_cast<std::uint32_t>(bytes_.size());
}

std::size_t ScriptBuilder::labelJump(std::uint32_t target) {
  op(Opcode::LabelJump);
  const std::size_t targetOffset = bytes_.size();
  appendTarget(target);
  return targetOffset;
}

std::optional<std::size_t> ScriptBuilder::menuItem(std::uint32_t target, std::string_view caption) {
  if (caption.size() > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
  op(Opcode::MenuItem);
  const std::size_t targetOffset = bytes_.size();
  appendTarget(target);
  appendString(caption);
  return targetOffset;
}

void ScriptBuilder::patchTarget(std::size_t targetOffset, std::uint32_t target) {
  putU32(bytes_, targetOffset, target);
}

ScriptBuilder::Label ScriptBuilder::newLabel() {
  labelValues_.emplace_back();
  return Label{labelValues_.size() - 1};
}

void ScriptBuilder::setLabel(Label label) { labelValues_.at(label.id) = labelSet(); }

// The typed zero selects the overload that writes a raw target and returns its offset.
void ScriptBuilder::labelJump(Label label) { references_.push_back({labelJump(std::uint32_t{0}), label.id}); }

bool ScriptBuilder::menuItem(Label label, std::string_view caption) {
  const auto targetOffset = menuItem(std::uint32_t{0}, caption);
  // A refused caption leaves no reference, so build() never patches bytes that were not written.
  if (!targetOffset) return false;
  references_.push_back({*targetOffset, label.id});
  return true;
}

std::optional<std::vector<std::uint8_t>> ScriptBuilder::build(TrailingEnd trailingEnd) const {
  std::vector<std::uint8_t> script = bytes_;
  for (const LabelReference& reference : references_) {
    const auto& value = labelValues_.at(reference.labelId);
    // Only labels in use are looked at; one created but neither set nor referenced does no harm.
    if (!value) return std::nullopt;
    putU32(script, reference.targetOffset, *value);
  }
  if (trailingEnd == TrailingEnd::Append) script.push_back(static_cast<std::uint8_t>(Opcode::End));
  return script;
}

void ScriptBuilder::appendTarget(std::uint32_t target) { appendU32(bytes_, target); }

void ScriptBuilder::appendString(std::string_view text) {
  appendU16(bytes_, static_cast<std::uint16_t>(text.size()));
  for (char byte : text) bytes_.push_back(mask_.apply(static_cast<std::uint8_t>(byte)));
}

}  // namespace vex
