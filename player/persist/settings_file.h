#pragma once

// The system settings file "savedata\system.dat", little-endian, no padding
// between fields:
//
//   bytes  field
//       4  magic "VSF2"
//     2+2  window x and y, signed
//       1  full screen, 1 or 0
//       1  messageSpeed
//    4×11  antialias, screenEffects, hideMessages, continueAfterChoice,
//          autoSkipRead, skipUnread, pauseWhenInactive, confirmMessages,
//          antialiasMethod, transitionStepping, transitionTime
//     1+n  the length n of the font face name, then the name (Shift-JIS)
//       4  the font decoration in the first byte, then three zero bytes
//       1  imageCacheSize
//       4  transitionRenderer

#include "player/state/settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vex {

// nullopt only for a face name of more than 255 bytes.
std::optional<std::vector<std::uint8_t>> encodeSettingsFile(const Settings& settings);
// The settings a file holds, as the player takes them: a flag is on for any
// value but 0, an empty face name or one too long for a font record keeps
// the default face, and the simple effect routine turns timed effects off.
// nullopt for another magic or a file that ends before its last field;
// the caller then keeps the factory settings.  The window position is as
// stored; keepWindowOnDesktop checks it against the desktop.
std::optional<Settings> decodeSettingsFile(std::span<const std::uint8_t> bytes);

// Puts the window back to 0 on an axis where less than 320 × 240 pixels of it
// would stay on a desktop of this size (a negative coordinate counts as a
// large one).
void keepWindowOnDesktop(Settings& settings, std::int32_t desktopWidth, std::int32_t desktopHeight);

}  // namespace vex
