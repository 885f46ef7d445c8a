#pragma once

// vexrun's input file: the player's input as one event a line, each given
// to the game when it next waits for the player:
//   click           a left click
//   right           a right click
//   key NAME        a key pressed and released, by its SDL name ("Down",
//                   "Return", "Left Ctrl")
//   wheel up        one notch of the wheel, away from the player
//   wheel down      one notch toward the player
//   choose N        item N (from 1) of the choice the game shows
//   shot            a picture of the screen now
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vex {

struct InputEvent {
  enum class Kind { LeftClick, RightClick, Key, WheelUp, WheelDown, Choose, Shot };

  Kind kind;
  std::uint32_t value = 0;  // Key: the virtual key; Choose: the item number
  int line = 0;             // where the event stands in the file, from 1

  bool operator==(const InputEvent&) const = default;
};

// A line that cannot be read.
struct InputScriptError {
  int line = 0;
  std::string message;

  bool operator==(const InputScriptError&) const = default;
};

// The events of an input file's text, or its first line that cannot be read.
std::variant<std::vector<InputEvent>, InputScriptError> parseInputScript(std::string_view text);

// The same for a file; a failure is the message to show, "FILE:LINE: message"
// or the reason the file cannot be read.
std::variant<std::vector<InputEvent>, std::string> readInputScript(const std::filesystem::path& file);

}  // namespace vex
