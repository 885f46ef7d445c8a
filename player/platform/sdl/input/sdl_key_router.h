#pragma once

// Where the SDL backend sends each key: an open menu-bar list takes the
// keys, a key pressed with Alt held is a system key (the accelerators are
// made of those), and the game gets the rest as key messages.  A key's
// release goes where its press went, whatever happened meanwhile: the
// Escape that closed a list does not reach the game as a release, nor does
// the Return of Alt+Return when Alt is let go first; but while a list is
// open the game gets nothing, not even the release of a key it had before.

#include <array>
#include <cstdint>

namespace vex {

class MessageQueue;
class SdlMenuBar;

class SdlKeyRouter {
 public:
  SdlKeyRouter(MessageQueue& messages, SdlMenuBar& menuBar) : messages_(messages), menuBar_(menuBar) {}

  // One key event: `virtualKey` pressed (again, when `repeated`) or released,
  // with Alt held or not.
  void route(std::uint32_t virtualKey, bool down, bool repeated, bool altHeld);

 private:
  enum class Destination : std::uint8_t { None, Game, System, Menu };

  // Where a key goes that has no press on record.
  Destination destinationNow(bool altHeld) const;

  MessageQueue& messages_;
  SdlMenuBar& menuBar_;
  // Where the press of each held key went, by virtual-key code.
  std::array<Destination, 256> pressedTo_{};
};

}  // namespace vex
