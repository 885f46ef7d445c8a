/*
 * Translates SDL keys to virtual-key codes in two steps: a table by scancode comes first, then
 * letters and digits by the character the layout gives them. The test for a held key runs the same
 * translation over SDL's keyboard state, so both agree on a key's code.
 */
#include "player/platform/sdl/input/sdl_key_map.h"

#include "player/platform/virtual_key.h"

#include <array>
#include <utility>

namespace vex {

namespace {

// Keys found by their position: the keypad, modifiers and the keys whose
// character does not say which key they are.
constexpr std::array<std::pair<SDL_Scancode, std::uint32_t>, 52> kScancodeKeys{{
    {SDL_SCANCODE_KP_0, vk::Numpad0},
    {SDL_SCANCODE_KP_1, vk::Numpad0 + 1},
    {SDL_SCANCODE_KP_2, vk::Numpad2},
    {SDL_SCANCODE_KP_3, vk::Numpad0 + 3},
    {SDL_SCANCODE_KP_4, vk::Numpad4},
    {SDL_SCANCODE_KP_5, vk::Numpad5},
    {SDL_SCANCODE_KP_6, vk::Numpad6},
    {SDL_SCANCODE_KP_7, vk::Numpad0 + 7},
    {SDL_SCANCODE_KP_8, vk::Numpad8},
    {SDL_SCANCODE_KP_9, vk::Numpad0 + 9},
    {SDL_SCANCODE_KP_MULTIPLY, vk::Multiply},
    {SDL_SCANCODE_KP_PLUS, 0x6B},
    {SDL_SCANCODE_KP_MINUS, vk::Subtract},
    {SDL_SCANCODE_KP_PERIOD, 0x6E},
    {SDL_SCANCODE_KP_DIVIDE, vk::Divide},
    {SDL_SCANCODE_KP_ENTER, vk::Return},
    {SDL_SCANCODE_RETURN, vk::Return},
    {SDL_SCANCODE_ESCAPE, vk::Escape},
    {SDL_SCANCODE_BACKSPACE, vk::Back},
    {SDL_SCANCODE_TAB, 0x09},
    {SDL_SCANCODE_SPACE, vk::Space},
    {SDL_SCANCODE_LSHIFT, vk::Shift},
    {SDL_SCANCODE_RSHIFT, vk::Shift},
    {SDL_SCANCODE_LCTRL, vk::Control},
    {SDL_SCANCODE_RCTRL, vk::Control},
    {SDL_SCANCODE_LALT, vk::Alt},
    {SDL_SCANCODE_RALT, vk::Alt},
    {SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_CAPSLOCK, 0x14},
    {SDL_SCANCODE_PAGEUP, 0x21},
    {SDL_SCANCODE_PAGEDOWN, 0x22},
    {SDL_SCANCODE_END, vk::End},
    {SDL_SCANCODE_HOME, vk::Home},
    {SDL_SCANCODE_LEFT, vk::Left},
    {SDL_SCANCODE_UP, vk::Up},
    {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_DOWN, vk::Down},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C},
    {SDL_SCANCODE_INSERT, 0x2D},
    {SDL_SCANCODE_DELETE, vk::Delete},
    {SDL_SCANCODE_F1, vk::F1},
    {SDL_SCANCODE_F2, vk::F2},
    {SDL_SCANCODE_F3, vk::F3},
    {SDL_SCANCODE_F4, vk::F1 + 3},
    {SDL_SCANCODE_F5, vk::F1 + 4},
    {SDL_SCANCODE_F6, vk::F1 + 5},
    {SDL_SCANCODE_F7, vk::F1 + 6},
    {SDL_SCANCODE_F8, vk::F1 + 7},
    {SDL_SCANCODE_F9, vk::F1 + 8},
    {SDL_SCANCODE_F10, vk::F1 + 9},
    {SDL_SCANCODE_F11, vk::F1 + 10},
    {SDL_SCANCODE_F12, vk::F1 + 11},
}};

}  // namespace

std::uint32_t virtualKeyOf(SDL_Scancode scancode, SDL_Keycode keycode) {
  // The table goes before the character, so its keys keep their codes in any layout.
  for (const auto& [code, key] : kScancodeKeys) {
    if (code == scancode) return key;
  }
  // SDL's letter keycodes are lower-case characters and virtual keys use the capitals: SDLK_c
  // gives 'A' + 2 = 'C'.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return std::uint32_t('A' + (keycode - SDLK_a));
  // The digit keycodes are the characters '0' to '9', which are the virtual-key codes as well.
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return std::uint32_t(keycode);
  return 0;
}

bool isVirtualKeyHeld(std::uint32_t virtualKey, const std::uint8_t* keyboardState) {
  // Zero is refused because virtualKeyOf returns it for keys without a code, and any such key held
  // down would match.
  if (virtualKey == 0 || !keyboardState) return false;
  // Goes through the held keys rather than looking up one scancode, since several keys can share a
  // code: the right Shift alone counts as vk::Shift.
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    if (!keyboardState[scancode]) continue;
    const auto code = SDL_Scancode(scancode);
    if (virtualKeyOf(code, SDL_GetKeyFromScancode(code)) == virtualKey) return true;
  }
  return false;
}

}  // namespace vex
