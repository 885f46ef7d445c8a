#pragma once

// The pointer and the modifier keys as the X server has them now.  SDL
// learns of keys only from its windows' key events, so a key held since
// before the window had the keyboard (Control held while the player starts)
// is known only to the server.  And SDL's own idea of where the pointer is
// on the desktop is refreshed only by raw motion, which a pointer warped
// there (by xdotool, a remote desktop or another program) never sends.

#include "player/platform/geometry.h"

#include <cstdint>
#include <optional>

struct SDL_Window;

namespace vex {

// Whether Control, Shift or Alt (their virtual-key codes) is held; nullopt
// for other keys and for a window that is not on an X server.
std::optional<bool> modifierHeldOnX11(SDL_Window* window, std::uint32_t virtualKey);

// Where the pointer is, in the window's own pixels (outside it too); nullopt
// for a window that is not on an X server.
std::optional<Point> pointerInWindowOnX11(SDL_Window* window);

}  // namespace vex
