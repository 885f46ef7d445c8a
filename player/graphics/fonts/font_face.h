#pragma once

#include "player/graphics/glyphs/glyph_cache.h"
#include "player/graphics/glyphs/glyph_rasterizer.h"
#include "player/graphics/fonts/shared_font_file.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vex {

// A font file and the index of the face inside it.
struct FontFile {
  std::string path;
  std::int32_t index = 0;
};

// One face at one cell height, with the glyphs it has rendered: its own
// FT_Size of the face that the file's sizes share.
// The cell height is the sum of the font's ascent and descent, as a
// positive Windows font height is; full-width glyphs fill such a cell.
class FontFace {
 public:
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  // Null when the file is null or not a scalable face. `embolden` asks
  // for a synthetic bold, which a bold face does not get.
  static std::unique_ptr<FontFace> open(std::shared_ptr<SharedFontFile> file, std::int32_t cellHeight, bool embolden);

  std::int32_t cellHeight() const { return cellHeight_; }
  // Pixels from the cell's top to the baseline.
  std::int32_t ascent() const { return ascent_; }

  // The glyph of a Shift-JIS character code (a one-byte character, or
  // lead * 256 + trail). A character the font lacks gives an empty bitmap;
  // null means the glyph could not be rendered. The pointer stays valid
  // until the next call.
  const GlyphBitmap* glyph(std::uint16_t code, GlyphMode mode);
  // The glyph with this index in the font, as a shaper names it (Mono or
  // Grey65 only), placed like glyph()'s; the same validity.
  const GlyphBitmap* glyphOfIndex(std::uint16_t glyphIndex, GlyphMode mode);

  // The face's em in 26.6 pixels: the size its outlines are scaled to.
  FT_F26Dot6 emSize() const { return emSize_; }

 private:
  FontFace(std::shared_ptr<SharedFontFile> file, FT_Size size, std::int32_t cellHeight, std::int32_t ascent,
           FT_F26Dot6 emSize, bool embolden);

  FT_UInt glyphIndexOf(std::uint16_t code) const;

  std::shared_ptr<SharedFontFile> file_;
  FT_Face face_;
  FT_Size size_;
  std::int32_t cellHeight_;
  std::int32_t ascent_;
  FT_F26Dot6 emSize_;
  GlyphRasterizer rasterizer_;
  GlyphCache cache_;
  GlyphCache indexCache_;
};

}  // namespace vex
