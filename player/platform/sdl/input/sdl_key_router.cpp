#include "player/platform/sdl/input/sdl_key_router.h"

#include "player/platform/message_queue.h"
#include "player/platform/sdl/sdl_menu_bar.h"

namespace vex {

SdlKeyRouter::Destination SdlKeyRouter::destinationNow(bool altHeld) const {
  if (altHeld) return Destination::System;
  if (menuBar_.isOpen()) return Destination::Menu;
  return Destination::Game;
}

void SdlKeyRouter::route(std::uint32_t virtualKey, bool down, bool repeated, bool altHeld) {
  if (virtualKey >= pressedTo_.size()) return;
  Destination& pressed = pressedTo_[virtualKey];
  Destination destination;
  if (down) {
    // A held key repeats where it was pressed.
    if (!repeated || pressed == Destination::None) pressed = destinationNow(altHeld);
    destination = pressed;
  } else {
    destination = pressed != Destination::None ? pressed : destinationNow(altHeld);
    pressed = Destination::None;
  }
  // An open list holds the keyboard: a key the game had before it opened
  // neither repeats nor is released to the game meanwhile.
  if (destination == Destination::Game && menuBar_.isOpen()) return;
  const std::uint32_t repeatFlag = repeated ? kKeyRepeated : 0;
  switch (destination) {
    case Destination::Game:
      messages_.post({down ? MessageType::KeyDown : MessageType::KeyUp, virtualKey, repeatFlag});
      return;
    case Destination::System:
      messages_.post({down ? MessageType::SysKeyDown : MessageType::SysKeyUp, virtualKey, repeatFlag});
      return;
    case Destination::Menu:
      if (down) menuBar_.onKeyDown(virtualKey);
      return;
    case Destination::None:
      return;
  }
}

}  // namespace vex
