#pragma once

// The first joystick, turned into the joystick messages: a move carries x in
// the low and y in the high 16 bits of the second parameter, each 0 to 65535
// with 32768 at the centre; a button release carries the changed buttons in
// bits 8-11 of the first parameter and the buttons still held in bits 0-3.

#include <SDL.h>

#include <cstdint>

namespace vex {

class MessageQueue;

class SdlJoystick {
 public:
  // Opens joystick 1 when the system has one; SDL's joystick subsystem must
  // be initialised.  Without one nothing ever arrives.
  explicit SdlJoystick(MessageQueue& messages);
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;
  ~SdlJoystick();

  bool isOpen() const { return joystick_ != nullptr; }
  // Turns a joystick event of the captured joystick into its message; false
  // for any other event.
  bool handle(const SDL_Event& event);

  // An SDL axis value (-32768 to 32767) as the joystick messages carry it.
  static std::uint32_t axisPosition(std::int16_t value) { return std::uint32_t(std::int32_t(value) + 32768); }

 private:
  MessageQueue& messages_;
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
  std::uint32_t x_ = 32768;
  std::uint32_t y_ = 32768;
  std::uint32_t held_ = 0;
};

}  // namespace vex
