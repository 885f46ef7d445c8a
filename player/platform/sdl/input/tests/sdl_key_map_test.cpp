/*
 * Checks the two directions of the key map: a scancode and keycode pair turned into one virtual
 * key, and a virtual key looked up in SDL's array of held scancodes. Both work on plain values, so
 * no window or SDL start is needed here.
 */
#include "player/platform/sdl/input/sdl_key_map.h"

#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <array>

namespace vex {
namespace {

TEST(SdlKeyMapTest, KeysBecomeTheirVirtualKeys) {
  const struct {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    std::uint32_t virtualKey;
  } cases[] = {
      {SDL_SCANCODE_RETURN, SDLK_RETURN, vk::Return},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, vk::Return},
      {SDL_SCANCODE_F1, SDLK_F1, vk::F1},
      {SDL_SCANCODE_F3, SDLK_F3, vk::F3},
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, vk::Subtract},
      {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, vk::Multiply},
      {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, vk::Divide},
      // The keypad keeps its codes whatever Num Lock says.
      {SDL_SCANCODE_KP_5, SDLK_KP_5, vk::Numpad5},
      {SDL_SCANCODE_KP_0, SDLK_INSERT, vk::Numpad0},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, vk::Delete},
      {SDL_SCANCODE_END, SDLK_END, vk::End},
      {SDL_SCANCODE_HOME, SDLK_HOME, vk::Home},
      {SDL_SCANCODE_UP, SDLK_UP, vk::Up},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, vk::Escape},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, vk::Space},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, vk::Control},
      // Letters by the character they type, so other layouts keep them.
      {SDL_SCANCODE_Q, SDLK_a, 'A'},
      {SDL_SCANCODE_7, SDLK_7, '7'},
      {SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, 0},
  };
  for (const auto& c : cases) {
    // One expectation serves the whole table, so the scancode's name is added to tell which row
    // failed.
    EXPECT_EQ(virtualKeyOf(c.scancode, c.keycode), c.virtualKey) << SDL_GetScancodeName(c.scancode);
  }
}

TEST(SdlKeyMapTest, HeldKeysAreFoundInTheKeyboardState) {
  std::array<std::uint8_t, SDL_NUM_SCANCODES> state{};
  EXPECT_FALSE(isVirtualKeyHeld(vk::Control, state.data()));
  // The right-hand key alone must be enough for Control, as one virtual key stands for both sides.
  state[SDL_SCANCODE_RCTRL] = 1;
  EXPECT_TRUE(isVirtualKeyHeld(vk::Control, state.data()));
  EXPECT_FALSE(isVirtualKeyHeld(vk::Shift, state.data()));
  // Zero is what a key without a virtual key maps to, as the application key does above, so it
  // must not count as held.
  EXPECT_FALSE(isVirtualKeyHeld(0, state.data()));
}

}  // namespace
}  // namespace vex
