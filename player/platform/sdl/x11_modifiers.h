#pragma once

// The modifier keys as the X server has them now, whatever window has the
// keyboard.  SDL learns of keys only from its windows' key events, so a key
// held since before the window had the keyboard (Control held while the
// player starts) is known only to the server.

#include <cstdint>
#include <optional>

struct SDL_Window;

namespace vex {

// Whether Control, Shift or Alt (their virtual-key codes) is held; nullopt
// for other keys and for a window that is not on an X server.
std::optional<bool> modifierHeldOnX11(SDL_Window* window, std::uint32_t virtualKey);

}  // namespace vex
