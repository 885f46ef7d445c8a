#pragma once

#include <cstdint>
#include <vector>

namespace vex {

// How a glyph is rasterised; each mode has its own range of levels.
enum class GlyphMode : std::uint8_t {
  Mono,         // 1x monochrome: levels 0 and 1
  Grey65,       // 1x anti-aliased: levels 0-64
  Oversampled,  // 4x monochrome counted per 4 x 4 block: levels 0-16
};

// A rasterised glyph placed relative to the top-left corner of its
// character cell. Levels are stored row by row, top row first.
struct GlyphBitmap {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t rows = 0;
  std::vector<std::uint8_t> levels;

  const std::uint8_t* row(std::int32_t r) const { return levels.data() + std::size_t(r) * std::size_t(width); }
};

}  // namespace vex
