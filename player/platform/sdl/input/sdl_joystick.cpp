#include "player/platform/sdl/input/sdl_joystick.h"

#include "player/platform/message_queue.h"

namespace vex {

namespace {

constexpr int kButtons = 4;

}  // namespace

SdlJoystick::SdlJoystick(MessageQueue& messages) : messages_(messages) {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 || SDL_NumJoysticks() < 1) return;
  joystick_ = SDL_JoystickOpen(0);
  if (joystick_) SDL_JoystickEventState(SDL_IGNORE);
}

SdlJoystick::~SdlJoystick() {
  if (joystick_) SDL_JoystickClose(joystick_);
}

void SdlJoystick::poll() {
  if (!joystick_) return;
  SDL_JoystickUpdate();
  const std::uint32_t x = axisPosition(SDL_JoystickGetAxis(joystick_, 0));
  const std::uint32_t y = axisPosition(SDL_JoystickGetAxis(joystick_, 1));
  const std::uint32_t position = (y << 16) | x;
  if (position != position_) {
    position_ = position;
    messages_.post({MessageType::Joystick1Move, 0, position});
  }
  std::uint32_t held = 0;
  for (int button = 0; button < kButtons; ++button) {
    if (SDL_JoystickGetButton(joystick_, button)) held |= 1u << button;
  }
  const std::uint32_t pressed = held & ~held_;
  const std::uint32_t released = held_ & ~held;
  held_ = held;
  if (pressed) messages_.post({MessageType::Joystick1ButtonDown, (pressed << 8) | held, 0});
  if (released) messages_.post({MessageType::Joystick1ButtonUp, (released << 8) | held, 0});
}

}  // namespace vex
