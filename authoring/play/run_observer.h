#pragma once

// What a tool built on the headless runner sees of a game as it plays, and
// how it takes over the waits it wants to answer itself.  Route exploration
// is one.

#include <cstdint>
#include <span>
#include <string_view>

namespace vex {

class ChoicePrompt;
class ScriptRunner;

class RunObserver {
 public:
  virtual ~RunObserver() = default;

  // Before the instruction at `offset` executes; `bytes` start at its opcode.
  virtual void beforeInstruction(const ScriptRunner& runner, std::uint32_t offset,
                                 std::span<const std::uint8_t> bytes) = 0;
  // A message box has just been shown (Shift-JIS texts).
  virtual void messageBoxShown(std::string_view title, std::string_view text) = 0;
  // The game waits; `choice` is the choice it waits at, or null.  True when
  // the observer answered the wait, false to leave it to the runner.
  virtual bool answerWait(ChoicePrompt* choice) = 0;
};

}  // namespace vex
