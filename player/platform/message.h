#pragma once

// Window messages as the engine sees them.  The numbers are the Windows
// message numbers, so that ranges keep their meaning: 256-264 are keyboard
// messages and 512-521 mouse messages (Game::flushInput removes both).

#include "player/platform/geometry.h"

#include <cstdint>

namespace vex {

enum class MessageType : std::uint32_t {
  Create = 0x0001,
  Destroy = 0x0002,
  Size = 0x0005,  // second parameter: the window's new picture area, width low 16 bits, height high
  Paint = 0x000F,
  Close = 0x0010,
  Quit = 0x0012,         // first parameter: the exit status
  EndSession = 0x0016,   // the session ends or the process is asked to (SIGTERM, SIGINT): keep what is kept, then end
  ActivateApp = 0x001C,  // first parameter: nonzero when activated
  KeyDown = 0x0100,      // first parameter: virtual-key code; second: kKeyRepeated or 0
  KeyUp = 0x0101,
  SysKeyDown = 0x0104,  // as KeyDown and KeyUp, for keys pressed while Alt is held
  SysKeyUp = 0x0105,
  Command = 0x0111,     // first parameter: command id in the low 16 bits
  SysCommand = 0x0112,  // first parameter: system command in the low 16 bits
  Timer = 0x0113,       // first parameter: timer id
  MouseMove = 0x0200,   // second parameter: packed client position
  LeftButtonDown = 0x0201,
  LeftButtonUp = 0x0202,
  RightButtonDown = 0x0204,
  RightButtonUp = 0x0205,
  MiddleButtonDown = 0x0207,
  MiddleButtonUp = 0x0208,
  MouseWheel = 0x020A,     // first parameter: signed wheel delta in the high 16 bits
  Joystick1Move = 0x03A0,  // second parameter: x low 16 bits, y high 16 bits, 0-65535
  Joystick1ButtonDown = 0x03B5,
  Joystick1ButtonUp = 0x03B7,  // first parameter: the buttons that changed
  MediaNotify = 0x03B9,        // first parameter: notify flags, second: device id
  Tick = 0x0401,               // the tick timer's message (WM_USER + 1)
  SourcesSaved = 0x0402,       // a watched source of the game was saved (WM_USER + 2)
};

inline constexpr MessageType kFirstKeyboardMessage = MessageType(0x0100);
inline constexpr MessageType kLastKeyboardMessage = MessageType(0x0108);
inline constexpr MessageType kFirstMouseMessage = MessageType(0x0200);
inline constexpr MessageType kLastMouseMessage = MessageType(0x0209);

// Second parameter of a key press: the key was down already (auto-repeat).
inline constexpr std::uint32_t kKeyRepeated = 1u << 30;
// The window timer's id, carried by every Timer message.
inline constexpr std::uint32_t kWindowTimerId = 1000;
// SysCommand value asking to maximise the window.
inline constexpr std::uint32_t kSysCommandMaximize = 0xF030;
// MediaNotify flag of a play that ran to its end.
inline constexpr std::uint32_t kMediaNotifySuccessful = 0x0001;

struct Message {
  MessageType type;
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  friend bool operator==(const Message&, const Message&) = default;
};

// A client position packed as mouse messages carry it: x in the low 16 bits,
// y in the high 16 bits, each signed.
constexpr std::uint32_t packPosition(std::int32_t x, std::int32_t y) {
  return (std::uint32_t(y) << 16) | (std::uint32_t(x) & 0xFFFF);
}
// One notch of the mouse wheel in a wheel message's delta.
inline constexpr std::int32_t kWheelNotch = 120;
// A wheel message's first parameter for a turn by notches, away from the
// player when positive.
constexpr std::uint32_t packWheel(std::int32_t notches) {
  return std::uint32_t(std::uint16_t(std::int16_t(notches * kWheelNotch))) << 16;
}
// A size packed as a Size message carries it: width in the low 16 bits,
// height in the high 16 bits.
constexpr std::uint32_t packSize(Size size) {
  return (std::uint32_t(size.height) << 16) | (std::uint32_t(size.width) & 0xFFFF);
}
constexpr Size unpackSize(std::uint32_t packed) { return {std::int32_t(packed & 0xFFFF), std::int32_t(packed >> 16)}; }
constexpr std::int16_t lowSigned(std::uint32_t value) { return std::int16_t(value & 0xFFFF); }
constexpr std::int16_t highSigned(std::uint32_t value) { return std::int16_t(value >> 16); }

constexpr bool isInRange(MessageType type, MessageType first, MessageType last) {
  return type >= first && type <= last;
}

}  // namespace vex
