/*
 * Compares each reading with the one before and posts up to three messages: move, press, release.
 */
#include "player/platform/sdl/input/joystick_report.h"

#include "player/platform/message_queue.h"

namespace vex {

void JoystickReport::read(std::uint32_t x, std::uint32_t y, std::uint32_t held) {
  const std::uint32_t position = (y << 16) | x;
  if (position != position_) {
    position_ = position;
    messages_.post({MessageType::Joystick1Move, 0, position});
  }
  // With 0b0001 held before and 0b0101 now, pressed is 0b0100 and the message carries 0x0405.
  const std::uint32_t pressed = held & ~held_;
  const std::uint32_t released = held_ & ~held;
  held_ = held;
  if (pressed) messages_.post({MessageType::Joystick1ButtonDown, (pressed << 8) | held, 0});
  if (released) messages_.post({MessageType::Joystick1ButtonUp, (released << 8) | held, 0});
}

}  // namespace vex
