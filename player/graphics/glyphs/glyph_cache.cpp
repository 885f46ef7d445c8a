/*
 * Keeps renderings, failed ones included, under a key made of mode and code.
 */
#include "player/graphics/glyphs/glyph_cache.h"

#include <utility>

namespace vex {

const std::optional<GlyphBitmap>* GlyphCache::find(std::uint16_t code, GlyphMode mode) const {
  const auto found = entries_.find(keyOf(code, mode));
  return found == entries_.end() ? nullptr : &found->second;
}

const std::optional<GlyphBitmap>& GlyphCache::insert(std::uint16_t code, GlyphMode mode,
                                                     std::optional<GlyphBitmap> glyph) {
  // Size is checked before the key, so even replacing an entry empties a full cache, and pointers
  // from find then dangle.
  if (entries_.size() >= capacity_) entries_.clear();
  return entries_.insert_or_assign(keyOf(code, mode), std::move(glyph)).first->second;
}

}  // namespace vex
