#pragma once

#include "player/graphics/glyphs/glyph_bitmap.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace vex {

// Rendered glyphs of one face and size, keyed by character code and mode.
// A failed rendering is remembered too. The cache holds at most
// `capacity` entries and starts afresh when full, so its memory stays
// bounded however many distinct characters a game shows.
class GlyphCache {
 public:
  static constexpr std::size_t defaultCapacity = 4096;

  explicit GlyphCache(std::size_t capacity = defaultCapacity) : capacity_(capacity) {}

  // The entry for the key, or null when there is none yet. An entry that
  // holds no value stands for a rendering that failed.
  const std::optional<GlyphBitmap>* find(std::uint16_t code, GlyphMode mode) const;

  // Stores an entry and returns it; the reference stays valid until the
  // next insert.
  const std::optional<GlyphBitmap>& insert(std::uint16_t code, GlyphMode mode, std::optional<GlyphBitmap> glyph);

  std::size_t size() const { return entries_.size(); }

 private:
  static std::uint32_t keyOf(std::uint16_t code, GlyphMode mode) { return std::uint32_t(mode) << 16 | code; }

  std::size_t capacity_;
  std::unordered_map<std::uint32_t, std::optional<GlyphBitmap>> entries_;
};

}  // namespace vex
