#pragma once

#include "player/graphics/glyphs/glyph_bitmap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <optional>

namespace vex {

// Renders glyphs of one sized FreeType face into glyph bitmaps placed in
// the character cell: the cell's top is `ascent` pixels above the baseline
// and the glyph's origin lies on the cell's left edge.
class GlyphRasterizer {
 public:
  GlyphRasterizer(FT_Face face, std::int32_t cellHeight, std::int32_t ascent, bool embolden)
      : face_(face), cellHeight_(cellHeight), ascent_(ascent), embolden_(embolden) {}

  // Mono and Grey65 render at the face's size. Oversampled expects a face
  // at four times the text's height and gives the coverage of a cell of
  // that height, as wide as it (full-width) or half of it.
  std::optional<GlyphBitmap> render(FT_UInt glyphIndex, GlyphMode mode, bool fullWidth) const;

 private:
  bool loadOutline(FT_UInt glyphIndex, FT_Int32 target) const;
  std::optional<GlyphBitmap> renderDirect(FT_UInt glyphIndex, GlyphMode mode) const;
  std::optional<GlyphBitmap> renderOversampled(FT_UInt glyphIndex, bool fullWidth) const;

  FT_Face face_;
  std::int32_t cellHeight_;
  std::int32_t ascent_;
  bool embolden_;
};

}  // namespace vex
