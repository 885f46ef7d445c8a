/*
 * Files passed offsets under their script's name, so equal offsets in different scripts stay
 * apart.
 */
#include "authoring/play/loop_detector.h"

namespace vex {

bool LoopDetector::pass(std::string_view script, std::uint32_t offset) {
  auto offsets = passed_.find(script);
  if (offsets == passed_.end()) offsets = passed_.emplace(std::string(script), std::set<std::uint32_t>{}).first;
  // Insertion fails only for an offset already there.
  if (offsets->second.insert(offset).second) return false;
  loopStart_ = ScriptPlace{std::string(script), offset};
  return true;
}

void LoopDetector::decide() {
  passed_.clear();
  loopStart_.reset();
}

}  // namespace vex
