#pragma once

// What the player's X11 window needs beyond what SDL sets up.  On other
// video systems these do nothing.

#include <SDL.h>

#include <string>

namespace vex {

// The legacy WM_NAME property in the ICCCM's text forms: STRING for Latin-1
// text, COMPOUND_TEXT for any other.  SDL stores the UTF-8 bytes there
// typed as Latin-1, which window lists and pagers show garbled; the EWMH's
// _NET_WM_NAME that SDL sets is right.
void setLegacyWindowName(SDL_Window* window, const std::string& utf8);

// Whether the X server clears the window to black whenever its size
// changes.  Cleared, a shrinking window shows no part of the old, larger
// frame (the picture cut off) until the next frame is drawn.  Not cleared,
// the screen keeps what it showed until then: a window growing to full
// screen shows no black frame first.
void clearWindowOnResize(SDL_Window* window, bool clear);

}  // namespace vex
