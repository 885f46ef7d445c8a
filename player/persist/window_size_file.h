#pragma once

// The window's size and the picture's scaling, kept beside the system
// settings file in "savedata\WindowSize.dat", little-endian:
//
//   bytes  field
//       8  magic "VXWSIZE1"
//     4+4  width and height of the window's picture area (the client area
//          below the menu bar), each 1 to kLargestWindowSide
//       1  the scaling: 0 integer, 1 sharp bilinear, 2 smooth
//
// The scaling came later: a file of the first 16 bytes reads with sharp
// bilinear, and readers of those 16 bytes alone still read the size of a
// longer file.  A scaling this build does not know reads as sharp bilinear.

#include "common/game_path.h"
#include "player/platform/display.h"
#include "player/platform/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vex {

// The file's size; bytes after it are not read.
inline constexpr std::size_t kWindowSizeFileSize = 17;
// The largest width or height the file may hold.
inline constexpr std::int32_t kLargestWindowSide = 16384;

struct WindowLook {
  Size area;
  Scaling scaling = Scaling::SharpBilinear;

  friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

std::optional<std::vector<std::uint8_t>> encodeWindowSizeFile(const WindowLook& look);
// nullopt for another magic, a file that ends before the size does, or a
// side out of range.
std::optional<WindowLook> decodeWindowSizeFile(std::span<const std::uint8_t> bytes);

// "savedata\WindowSize.dat", inside the folder the player keeps its files in.
std::string_view windowSizeFileName();
// What the folder's file holds; nullopt when it is missing, cannot be read
// or is refused.
std::optional<WindowLook> readWindowSizeFile(const GamePath& folder);
// Writes the file through a temporary file renamed over the old one; false,
// with the old file left as it was, when that fails.
bool writeWindowSizeFile(const GamePath& folder, const WindowLook& look);

}  // namespace vex
