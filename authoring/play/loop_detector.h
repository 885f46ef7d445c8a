#pragma once

// Tells when a run comes back to a place it has passed before with no
// decision of the player's in between.  A script keeps no state but where
// it is, so from such a place on the run repeats itself for ever.  Feed it
// the places a run passes (every instruction, or only the page starts) and
// the decisions (choices answered, input given); one detector per run, or
// per route.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vex {

// An instruction: the script's name as the compiled script spells it
// (Shift-JIS) and the instruction's offset in that script.
struct ScriptPlace {
  std::string script;
  std::uint32_t offset = 0;

  bool operator==(const ScriptPlace&) const = default;
};

class LoopDetector {
 public:
  // The run passes the instruction at `offset` of `script`.  True when it
  // passed there before since the last decision: the run loops from there,
  // and loopStart() says where.
  bool pass(std::string_view script, std::uint32_t offset);
  // The player decided something: what comes next may differ, so every
  // place counts as new again.
  void decide();

  // Where the loop found by pass() starts; nullopt until one is found.
  const std::optional<ScriptPlace>& loopStart() const { return loopStart_; }

 private:
  std::map<std::string, std::set<std::uint32_t>, std::less<>> passed_;
  std::optional<ScriptPlace> loopStart_;
};

}  // namespace vex
