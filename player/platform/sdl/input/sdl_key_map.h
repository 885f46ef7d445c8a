#pragma once

// SDL keys as virtual-key codes, the numbers key messages carry.

#include <SDL.h>

#include <cstdint>

namespace vex {

// The virtual key of a physical key; 0 for a key that has none.  The keypad
// keeps its own codes (numeric keypad 5, ×, −, ÷) whatever Num Lock says;
// its Enter is Return.
std::uint32_t virtualKeyOf(SDL_Scancode scancode, SDL_Keycode keycode);

// True while a key with this virtual-key code is held, given SDL's keyboard
// state indexed by scancode.
bool isVirtualKeyHeld(std::uint32_t virtualKey, const std::uint8_t* keyboardState);

}  // namespace vex
