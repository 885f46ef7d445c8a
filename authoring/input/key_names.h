#pragma once

// Keys by the names SDL gives them ("Return", "Left Ctrl", "Keypad 0", "A"),
// as virtual-key codes, the numbers the player's key messages carry; the
// same keys the player's SDL backend knows, without SDL.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vex {

// The virtual key of a key name, letter case ignored; nullopt for a name
// the player has no key for.
std::optional<std::uint32_t> virtualKeyNamed(std::string_view name);

}  // namespace vex
