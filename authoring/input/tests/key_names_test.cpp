// vexrun knows the keys by SDL's names without SDL; SDL and the player's SDL
// key map check that each name gives the key the real player would see.

#include "authoring/input/key_names.h"

#include "player/platform/sdl/input/sdl_key_map.h"
#include "player/platform/virtual_key.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(KeyNamesTest, EveryKeyThePlayerKnowsHasItsSdlName) {
  int named = 0;
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const auto scancode = SDL_Scancode(code);
    const char* name = SDL_GetScancodeName(scancode);
    const std::uint32_t key = virtualKeyOf(scancode, SDL_GetKeyFromName(name));
    if (key == 0) continue;
    EXPECT_EQ(virtualKeyNamed(name), key) << name;
    ++named;
  }
  EXPECT_GE(named, 52 + 26 + 10) << "the keys found by position, the letters and the digits";
}

TEST(KeyNamesTest, NamesAreSdlsAndLetterCaseDoesNotMatter) {
  const struct {
    const char* name;
    std::optional<std::uint32_t> key;
  } cases[] = {
      {"Down", vk::Down},
      {"return", vk::Return},
      {"LEFT CTRL", vk::Control},
      {"Keypad 0", vk::Numpad0},
      {"F12", vk::F1 + 11},
      {"q", 'Q'},
      {"7", '7'},
      {"Ctrl", std::nullopt},
      {"Keypad 00", std::nullopt},
      {"F13", std::nullopt},
      {"F01", std::nullopt},
      {"Left  Ctrl", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(virtualKeyNamed(c.name), c.key) << c.name;
    if (c.key) {
      EXPECT_NE(SDL_GetScancodeFromName(c.name), SDL_SCANCODE_UNKNOWN) << c.name << " is no SDL name";
    }
  }
}

}  // namespace
}  // namespace vex
