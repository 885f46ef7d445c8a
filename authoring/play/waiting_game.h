#pragma once

// What scripted input acts on: the game while it waits for the player.
// The headless runner is one; tests put a recorder in its place.

#include <cstdint>
#include <string>

namespace vex {

class ChoicePrompt;
class GameLanguage;

class WaitingGame {
 public:
  virtual ~WaitingGame() = default;

  virtual void leftClick() = 0;
  virtual void rightClick() = 0;
  // Presses and releases the key.
  virtual void strokeKey(std::uint32_t virtualKey) = 0;
  // Turns the wheel by notches, away from the player when positive.
  virtual void turnWheel(std::int32_t notches) = 0;
  // Writes a picture of the screen as it is now.
  virtual void shoot() = 0;
  // The choice the game waits at; null when it waits at something else.
  virtual ChoicePrompt* choice() = 0;
  // A line of the trace on standard output.
  virtual void print(const std::string& line) = 0;
  // A line on standard error.
  virtual void warn(const std::string& line) = 0;
  // The language the game plays in, which the trace shows its texts in;
  // null for the original.
  virtual const GameLanguage* language() const { return nullptr; }
};

}  // namespace vex
