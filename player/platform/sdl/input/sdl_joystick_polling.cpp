// A desktop's joysticks: the one shown at start, read on every poll.

#include "player/platform/sdl/input/sdl_joystick.h"

#include <filesystem>
#include <system_error>

namespace vex {

// A joystick device node, or the link udev makes for one, or
// SDL_JOYSTICK_DEVICE naming one.  Without one SDL's scan of the input
// devices is left out.
bool SdlJoystick::systemMayShowOne() {
  if (SDL_getenv("SDL_JOYSTICK_DEVICE")) return true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/input", error))
    if (entry.path().filename().string().starts_with("js")) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/input/by-id", error))
    if (entry.path().filename().string().ends_with("-joystick")) return true;
  return false;
}

void SdlJoystick::poll() {
  if (!joystick_) return;
  SDL_JoystickUpdate();
  read(axisPosition);
}

}  // namespace vex
