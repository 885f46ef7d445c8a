#pragma once

// Where the text of the game's messages goes besides the screen: reading
// aids such as the clipboard, a local WebSocket for dictionary pages and the
// desktop's speech service.  The engine tells it of each message it shows
// and of the moment the player clicks on; an output never makes the game
// wait.

#include <string_view>

namespace vex {

class MessageOutput {
 public:
  virtual ~MessageOutput() = default;

  // A message has appeared on the screen; `text` is UTF-8.
  virtual void messageShown(std::string_view text) = 0;
  // The player clicked on past the messages shown so far: what is still
  // being read out of them stops.
  virtual void playerMovedOn() = 0;
};

}  // namespace vex
