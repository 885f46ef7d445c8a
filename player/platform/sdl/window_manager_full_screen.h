#pragma once

#include <SDL.h>

namespace vex {

// Whether the desktop puts a window into full screen when asked to. On X11
// that takes a running window manager that supports the EWMH full-screen
// state: there SDL's desktop full screen covers the screen, while without
// one the request goes unheard and a window must cover the screen itself.
// Other video systems (Wayland) always do.
bool windowManagerDoesFullScreen(SDL_Window* window);

// Whether a window manager runs, one that gives a clicked window the
// keyboard.  Other video systems (Wayland) always have one.
bool windowManagerRuns(SDL_Window* window);

}  // namespace vex
