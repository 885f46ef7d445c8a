// A page's gamepad, through the browser's Gamepad API.  A browser shows a pad
// to the page only once it has been used there, so there is none at start:
// SDL hears of one from the page's "gamepadconnected" event, and the first
// pad it knows of is opened as it comes, and again after it went.  Each
// reading asks the browser (navigator.getGamepads), so the pad is read at
// most once a frame, however often the loop polls within it.

#include "player/platform/sdl/input/sdl_joystick.h"
#include "player/platform/web/browser_frame.h"

namespace vex {

namespace {

// SDL scales the browser's -1 to 1 by 32767: -1 is the extreme the
// desktop's -32768 is.
std::uint32_t browserAxisPosition(std::int16_t value) {
  return value <= -32767 ? 0 : SdlJoystick::axisPosition(value);
}

// The frame the pad was last looked at in.
std::uint64_t lookedAt = 0;

}  // namespace

// Any page may be shown a pad at any time.
bool SdlJoystick::systemMayShowOne() { return true; }

void SdlJoystick::poll() {
  if (browserFrame() == lookedAt) return;
  lookedAt = browserFrame();
  if (joystick_ && !SDL_JoystickGetAttached(joystick_)) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }
  if (joystick_)
    SDL_JoystickUpdate();
  else
    open();  // which reads the pad: the frame's one reading
  if (joystick_) read(browserAxisPosition);
}

}  // namespace vex
