#pragma once

// The window's size, kept beside the system settings file in
// "savedata\WindowSize.dat", little-endian:
//
//   bytes  field
//       8  magic "VXWSIZE1"
//     4+4  width and height of the window's picture area (the client area
//          below the menu bar), each 1 to kLargestWindowSide

#include "common/game_path.h"
#include "player/platform/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vex {

// The file's size; bytes after it are not read.
inline constexpr std::size_t kWindowSizeFileSize = 16;
// The largest width or height the file may hold.
inline constexpr std::int32_t kLargestWindowSide = 16384;

std::optional<std::vector<std::uint8_t>> encodeWindowSizeFile(Size area);
// nullopt for another magic, a file that ends early, or a side out of range.
std::optional<Size> decodeWindowSizeFile(std::span<const std::uint8_t> bytes);

// "savedata\WindowSize.dat", inside the folder the player keeps its files in.
std::string_view windowSizeFileName();
// The size the folder's file holds; nullopt when it is missing, cannot be
// read or is refused.
std::optional<Size> readWindowSizeFile(const GamePath& folder);
// Writes the file through a temporary file renamed over the old one; false,
// with the old file left as it was, when that fails.
bool writeWindowSizeFile(const GamePath& folder, Size area);

}  // namespace vex
