#pragma once

// The first joystick, turned into the joystick messages (see JoystickReport).
//
// SDL keeps waking its event wait every millisecond while it delivers
// joystick events, so the joystick is read here instead, when the event pump
// asks: on every pass of a busy game, and every kPollIntervalMs while it waits.
// (In a web page a pad is opened when the browser shows it, and read once a
// frame: see platform/web/browser_gamepad.cpp.)

#include "player/platform/sdl/input/joystick_report.h"

#include <SDL.h>

#include <cstdint>

namespace vex {

class MessageQueue;

class SdlJoystick {
 public:
  static constexpr int kPollIntervalMs = 20;

  // True when the system may show a joystick: only then is SDL's joystick
  // subsystem worth initialising.
  static bool systemMayShowOne();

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
  using AxisPosition = std::uint32_t (*)(std::int16_t value);

  // Opens the first joystick SDL knows of, once its joystick subsystem is
  // initialised.
  void open();
  // Reports the open joystick's state as SDL last read it, each axis as
  // `position` makes it.
  void read(AxisPosition position);

  JoystickReport report_;
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace vex
