#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace vex {

// Weight of the drawing colour, out of 256, for each glyph level. Levels
// above a mode's top level weigh as much as the top level.
using GlyphWeights = std::array<std::uint16_t, 256>;

// The weight tables of the three ways of drawing a character.
struct GlyphWeightTables {
  static constexpr std::int32_t oversampleScale = 16;
  // Mincho's thin strokes are drawn heavier: one covered sub-pixel already
  // weighs 106/256.
  static constexpr std::int32_t oversampleScaleMincho = 10;

  // Plain text: a set pixel paints the exact colour.
  static constexpr GlyphWeights mono() {
    GlyphWeights weights{};
    for (std::size_t level = 1; level < weights.size(); ++level) weights[level] = 256;
    return weights;
  }

  // Level v of 64 weighs 4v / 256: level 64 paints the exact colour.
  static constexpr GlyphWeights grey65() {
    GlyphWeights weights{};
    for (std::size_t level = 0; level < weights.size(); ++level) {
      weights[level] = std::uint16_t(4 * std::min<std::size_t>(level, 64));
    }
    return weights;
  }

  // A block with `count` of its 16 sub-pixels covered weighs
  // 256 - scale * (16 - count).
  static constexpr GlyphWeights oversampled(std::int32_t scale) {
    GlyphWeights weights{};
    for (std::size_t level = 1; level < weights.size(); ++level) {
      const auto count = std::int32_t(std::min<std::size_t>(level, 16));
      weights[level] = std::uint16_t(256 - scale * (16 - count));
    }
    return weights;
  }
};

}  // namespace vex
