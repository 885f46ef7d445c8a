#pragma once

// PNG files of RGB pictures, written for speed: each row filtered by its
// left neighbour ("Sub", a fixed cheap filter that still turns the flat
// areas and gradients of a game's pages into runs) and deflated at zlib's
// fastest level.  Readers of every PNG read them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace vex {

struct RgbPicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  int bitDepth = 8;  // 8 or 16 bits a channel, 16 stored high byte first
  // The rows from the top, each width × 3 channels, without padding.
  std::span<const std::uint8_t> rows;
};

// The PNG file's bytes; empty when the picture is not as described.
std::vector<std::uint8_t> encodePng(const RgbPicture& picture);

// Writes the PNG to `path`; false if it could not.
bool writePngFile(const std::filesystem::path& path, const RgbPicture& picture);

}  // namespace vex
