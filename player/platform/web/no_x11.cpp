// In a browser there is no X server: the pointer and the modifiers are what
// the page's events said, the title is the page's, full screen is the
// browser's, which always covers the screen, and a click gives the page the
// keyboard.

#include "player/platform/sdl/window_manager_full_screen.h"
#include "player/platform/sdl/x11_pointer.h"
#include "player/platform/sdl/x11_window.h"

namespace vex {

std::optional<bool> modifierHeldOnX11(SDL_Window*, std::uint32_t) { return std::nullopt; }

std::optional<Point> pointerInWindowOnX11(SDL_Window*) { return std::nullopt; }

void setLegacyWindowName(SDL_Window*, const std::string&) {}

void clearWindowOnResize(SDL_Window*, bool) {}

bool windowManagerDoesFullScreen(SDL_Window*) { return true; }

// The browser gives the page the keyboard when it is clicked.
bool windowManagerRuns(SDL_Window*) { return true; }

}  // namespace vex
