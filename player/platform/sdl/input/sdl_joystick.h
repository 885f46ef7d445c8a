#pragma once

// The first joystick, turned into the joystick messages: a move carries x in
// the low and y in the high 16 bits of the second parameter, each 0 to 65535
// with 32768 at the centre; a button message carries the changed buttons in
// bits 8-11 of the first parameter and the buttons held in bits 0-3.
//
// SDL keeps waking its event wait every millisecond while it delivers
// joystick events, so the joystick is read here instead, when the event pump
// asks: on every pass of a busy game, and every kPollIntervalMs while it waits.

#include <SDL.h>

#include <cstdint>

namespace vex {

class MessageQueue;

class SdlJoystick {
 public:
  static constexpr int kPollIntervalMs = 20;

  // Opens joystick 1 when SDL's joystick subsystem is initialised and the
  // system has one.  Without one nothing ever arrives.
  explicit SdlJoystick(MessageQueue& messages);
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;
  ~SdlJoystick();

  bool isOpen() const { return joystick_ != nullptr; }
  // Reads the joystick and posts a message for what changed since the last read.
  void poll();

  // An SDL axis value (-32768 to 32767) as the joystick messages carry it.
  static std::uint32_t axisPosition(std::int16_t value) { return std::uint32_t(std::int32_t(value) + 32768); }

 private:
  MessageQueue& messages_;
  SDL_Joystick* joystick_ = nullptr;
  std::uint32_t position_ = (32768u << 16) | 32768u;
  std::uint32_t held_ = 0;
};

}  // namespace vex
