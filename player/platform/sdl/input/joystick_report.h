#pragma once

// A joystick's readings turned into the joystick messages: a move carries x
// in the low and y in the high 16 bits of the second parameter, each 0 to
// 65535 with 32768 at the centre; a button message carries the changed
// buttons in bits 8-11 of the first parameter and the buttons held in bits
// 0-3.  Only what changed since the last reading is posted.

#include <cstdint>

namespace vex {

class MessageQueue;

class JoystickReport {
 public:
  static constexpr std::uint32_t kCentre = 32768;

  explicit JoystickReport(MessageQueue& messages) : messages_(messages) {}

  // x and y as the messages carry them; `held` has bit N set while button
  // N + 1 is down (buttons 1 to 4).
  void read(std::uint32_t x, std::uint32_t y, std::uint32_t held);

 private:
  MessageQueue& messages_;
  std::uint32_t position_ = (kCentre << 16) | kCentre;
  std::uint32_t held_ = 0;
};

}  // namespace vex
