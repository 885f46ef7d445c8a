/*
 * Opens SDL's first joystick and passes its axes 0 and 1 and four buttons as one reading to the
 * report, which posts the changes.
 */
#include "player/platform/sdl/input/sdl_joystick.h"

namespace vex {

namespace {

constexpr int kButtons = 4;

}  // namespace

SdlJoystick::SdlJoystick(MessageQueue& messages) : report_(messages) { open(); }

SdlJoystick::~SdlJoystick() {
  if (joystick_) SDL_JoystickClose(joystick_);
}

void SdlJoystick::open() {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 || SDL_NumJoysticks() < 1) return;
  joystick_ = SDL_JoystickOpen(0);
  // SDL queues no joystick events from here on, so its state has to be updated explicitly before a
  // read.
  if (joystick_) SDL_JoystickEventState(SDL_IGNORE);
}

void SdlJoystick::read(AxisPosition position) {
  std::uint32_t held = 0;
  for (int button = 0; button < kButtons; ++button) {
    if (SDL_JoystickGetButton(joystick_, button)) held |= 1u << button;
  }
  report_.read(position(SDL_JoystickGetAxis(joystick_, 0)), position(SDL_JoystickGetAxis(joystick_, 1)), held);
}

}  // namespace vex
