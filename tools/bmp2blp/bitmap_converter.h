#pragma once

// Converts one 24-bit BMP file into a BLP file: the BLP header (width and
// height as their low 16 bits, the bit count) followed by every byte of the
// BMP from its pixel-data offset to the end of the file, unchanged.

#include <filesystem>

namespace vex::bmp2blp {

enum class ConversionResult {
  Converted,
  NotTrueColour,  // a readable, uncompressed bitmap of another bit count
  Failed,         // unreadable, damaged or compressed input, or not written
};

// The input's file name cut at its first dot, with ".blp" appended, in the
// input's folder: bg01.bmp gives bg01.blp, a.b.bmp gives a.blp.
std::filesystem::path blpNameFor(const std::filesystem::path& bitmap);

// Writes the BLP file atomically: on failure an existing file stays as it was.
ConversionResult convertBitmap(const std::filesystem::path& bitmap);

}  // namespace vex::bmp2blp
