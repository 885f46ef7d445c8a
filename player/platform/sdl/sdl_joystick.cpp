/*
 * Opens the first joystick, if any, and keeps its last position and held buttons, because an SDL
 * event tells of one axis or button while a message carries the combined state.
 */
#include "player/platform/sdl/sdl_joystick.h"

#include "player/platform/message_queue.h"

namespace vex {

namespace {

constexpr int kButtons = 4;

}  // namespace

SdlJoystick::SdlJoystick(MessageQueue& messages) : messages_(messages) {
  if (SDL_NumJoysticks() < 1) return;
  joystick_ = SDL_JoystickOpen(0);
  if (joystick_) id_ = SDL_JoystickInstanceID(joystick_);
}

SdlJoystick::~SdlJoystick() {
  if (joystick_) SDL_JoystickClose(joystick_);
}

bool SdlJoystick::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYAXISMOTION: {
      // Further axes of this joystick are taken without a message; another joystick's events are
      // left to the caller.
      if (event.jaxis.which != id_ || event.jaxis.axis > 1) return event.jaxis.which == id_;
      (event.jaxis.axis == 0 ? x_ : y_) = axisPosition(event.jaxis.value);
      messages_.post({MessageType::Joystick1Move, 0, (y_ << 16) | x_});
      return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      if (event.jbutton.which != id_) return false;
      if (event.jbutton.button >= kButtons) return true;
      const std::uint32_t bit = 1u << event.jbutton.button;
      const bool down = event.type == SDL_JOYBUTTONDOWN;
      held_ = down ? held_ | bit : held_ & ~bit;
      // Pressing button 2 while 0 is held gives bit 4 and held 5, so 0x405; letting it go gives
      // 0x401.
      messages_.post({down ? MessageType::Joystick1ButtonDown : MessageType::Joystick1ButtonUp,
                      (bit << 8) | held_, 0});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vex
