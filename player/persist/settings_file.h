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

#include "common/game_path.h"
#include "player/state/settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vex {

// The longest file: every field with a face name of 255 bytes.  Bytes after
// the record are not read.
inline constexpr std::size_t kSettingsFileLongest = 64 + 255;

// nullopt only for a face name of more than 255 bytes.
std::optional<std::vector<std::uint8_t>> encodeSettingsFile(const Settings& settings);
// The settings a file holds, as the player takes them: a flag is on for any
// value but 0, an empty face name or one too long for a font record keeps
// the default face, the simple effect routine turns timed effects off, and
// a damaged effect time (see below) is the factory one.  nullopt for another
// magic or a file that ends before its last field; the caller then keeps
// the factory settings.  The window position is as stored;
// keepWindowOnDesktop checks it against the desktop.
std::optional<Settings> decodeSettingsFile(std::span<const std::uint8_t> bytes);
// The fields exactly as the file stores them, or nullopt as above: what
// vexrun --check compares with what the player takes.
std::optional<Settings> decodeStoredSettings(std::span<const std::uint8_t> bytes);
// Whether a stored effect time is one no settings screen writes: negative,
// or longer than the longest the screen offers.  (-1 would hold a timed
// effect on the screen for 49 days.)
bool isDamagedTransitionTime(std::int32_t milliseconds);

// Puts the window back to 0 on an axis where less than 320 × 240 pixels of it
// would stay on a desktop of this size (a negative coordinate counts as a
// large one).
void keepWindowOnDesktop(Settings& settings, std::int32_t desktopWidth, std::int32_t desktopHeight);

// "savedata\system.dat", inside the game folder.
std::string_view settingsFileName();
// The settings of the folder's settings file, decoded as above; nullopt
// when it is missing, cannot be read or is refused.
std::optional<Settings> readSettingsFile(const GamePath& folder);
// The bytes of the folder's settings file (as many as the player reads);
// nullopt when it is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> readSettingsFileBytes(const GamePath& folder);
// Writes the file whole through a temporary file renamed over the old one;
// false, with the old file left as it was, when the name cannot be
// resolved, the face name is too long or the write fails.
bool writeSettingsFile(const GamePath& folder, const Settings& settings);

}  // namespace vex
