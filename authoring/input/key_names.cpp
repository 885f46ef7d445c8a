/*
 * Looks a key name up in a table first, then as a single letter or digit, then as a function key
 * or keypad digit, whose codes are worked out from the first of their row.
 */
#include "authoring/input/key_names.h"

#include "common/sjis.h"
#include "player/platform/virtual_key.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace vex {
namespace {

// The names that are not a letter, a digit, "F<n>" or "Keypad <n>".
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 30> kNamedKeys{{
    {"Return", vk::Return},
    {"Escape", vk::Escape},
    {"Backspace", 0x08},
    {"Tab", 0x09},
    {"Space", vk::Space},
    {"CapsLock", 0x14},
    {"PrintScreen", 0x2C},
    {"Pause", 0x13},
    {"Insert", 0x2D},
    {"Home", vk::Home},
    {"PageUp", 0x21},
    {"Delete", vk::Delete},
    {"End", vk::End},
    {"PageDown", 0x22},
    {"Right", vk::Right},
    {"Left", vk::Left},
    {"Down", vk::Down},
    {"Up", vk::Up},
    {"Keypad /", vk::Divide},
    {"Keypad *", vk::Multiply},
    {"Keypad -", vk::Subtract},
    {"Keypad +", 0x6B},
    {"Keypad Enter", vk::Return},
    {"Keypad .", 0x6E},
    {"Left Ctrl", vk::Control},
    {"Right Ctrl", vk::Control},
    {"Left Shift", vk::Shift},
    {"Right Shift", vk::Shift},
    {"Left Alt", vk::Alt},
    {"Right Alt", vk::Alt},
}};

// F1 to F12; "F13" is therefore an unknown name.
constexpr std::uint32_t kFunctionKeys = 12;

}  // namespace

std::optional<std::uint32_t> virtualKeyNamed(std::string_view name) {
  for (const auto& [keyName, key] : kNamedKeys) {
    if (equalsIgnoringAsciiCase(name, keyName)) return key;
  }
  // The virtual-key codes of letters and digits are the ASCII codes of the capitals and digits, so
  // "q" gives 'Q'. The cast keeps toupper from getting a negative value, which is undefined.
  if (name.size() == 1) {
    const auto c = char(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return std::uint32_t(c);
  }
  for (std::uint32_t n = 0; n < kFunctionKeys; ++n) {
    // Compared as a whole name, so "F01" does not pass for "F1". "F12" matches at n = 11 and gives
    // vk::F1 + 11.
    if (equalsIgnoringAsciiCase(name, "F" + std::to_string(n + 1))) return vk::F1 + n;
  }
  for (std::uint32_t n = 0; n <= 9; ++n) {
    if (equalsIgnoringAsciiCase(name, "Keypad " + std::to_string(n))) return vk::Numpad0 + n;
  }
  return std::nullopt;
}

}  // namespace vex
