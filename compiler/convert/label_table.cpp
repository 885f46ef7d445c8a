/*
 * Stores label values by name and keeps jumps in a separate list, so a jump may be recorded before
 * its label exists.
 */
#include "compiler/convert/label_table.h"

namespace vex::sclm {

void LabelTable::clear() {
  labels_.clear();
  references_.clear();
}

bool LabelTable::isDefined(std::string_view name) const { return valueOf(name).has_value(); }

bool LabelTable::define(std::string_view name, std::uint32_t value) {
  if (labels_.size() >= kMaxLabels) {
    return false;
  }
  // emplace keeps the value of a name already present and still reports success, so callers ask
  // isDefined first.
  labels_.emplace(name, value);
  return true;
}

std::optional<std::uint32_t> LabelTable::valueOf(std::string_view name) const {
  const auto found = labels_.find(name);
  if (found == labels_.end()) {
    return std::nullopt;
  }
  return found->second;
}

void LabelTable::addReference(std::string_view name, std::size_t targetOffset, int lineNumber) {
  references_.push_back({std::string(name), targetOffset, lineNumber});
}

}  // namespace vex::sclm
