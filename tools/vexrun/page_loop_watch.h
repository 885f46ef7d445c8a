#pragma once

// Tells when play has come back to a page start it passed since the last
// choice was answered: the script holds no other state, so from there it
// would go round for ever.

#include "tools/vexrun/route_map.h"

#include <set>

namespace vex {

class PageLoopWatch {
 public:
  // True when the page starting at `place` started before, with no choice
  // answered since.
  bool pageStarts(const InstructionPlace& place) { return !started_.insert(place).second; }
  void choiceAnswered() { started_.clear(); }

 private:
  std::set<InstructionPlace> started_;
};

}  // namespace vex
