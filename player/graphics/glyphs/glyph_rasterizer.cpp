/*
 * Renders single glyphs through FreeType, either directly at the face's size or as a large 1-bit
 * picture that GlyphCoverage counts down. Both ways start with loadOutline, which leaves the
 * outline in the face's one glyph slot, so it must be used before another glyph is loaded. Nothing
 * here selects a size: the face's current size must already be the wanted one.
 */
#include "player/graphics/glyphs/glyph_rasterizer.h"

#include "player/graphics/glyphs/glyph_coverage.h"

#include FT_OUTLINE_H

#include <vector>

namespace vex {

namespace {

// Synthetic bold widens vertical strokes by 1/24 of the em, about a pixel
// at the player's text sizes.
constexpr FT_Long emboldenDivisor = 24;

// A negative pitch means that the bottom row comes first in memory. With three rows and a pitch of
// -4 the top row starts at byte 8, and adding the pitch then leads to 4 and 0.
const std::uint8_t* topRow(const FT_Bitmap& bitmap) {
  if (bitmap.pitch >= 0) return bitmap.buffer;
  return bitmap.buffer + std::size_t(-bitmap.pitch) * (bitmap.rows - 1);
}

// 256 grey levels to the 65 of the glyph-bitmap drawer, rounded.
std::uint8_t toLevel65(std::uint8_t grey) { return std::uint8_t((grey * 64 + 127) / 255); }

GlyphBitmap convert(const FT_Bitmap& bitmap, GlyphMode mode) {
  GlyphBitmap glyph;
  glyph.width = std::int32_t(bitmap.width);
  glyph.rows = std::int32_t(bitmap.rows);
  glyph.levels.resize(std::size_t(bitmap.width) * bitmap.rows);
  // A blank glyph may have no rows, and the unsigned rows - 1 in topRow would then wrap around.
  const std::uint8_t* source = bitmap.rows ? topRow(bitmap) : nullptr;
  for (std::int32_t r = 0; r < glyph.rows; ++r, source += bitmap.pitch) {
    std::uint8_t* out = glyph.levels.data() + std::size_t(r) * bitmap.width;
    for (std::int32_t c = 0; c < glyph.width; ++c) {
      if (mode == GlyphMode::Mono) {
        // The leftmost pixel is the top bit: column 10 is bit 5 of byte 1.
        out[c] = (source[c >> 3] >> (7 - (c & 7))) & 1;
      } else {
        out[c] = toLevel65(source[c]);
      }
    }
  }
  return glyph;
}

}  // namespace

std::optional<GlyphBitmap> GlyphRasterizer::render(FT_UInt glyphIndex, GlyphMode mode, bool fullWidth) const {
  if (mode == GlyphMode::Oversampled) return renderOversampled(glyphIndex, fullWidth);
  return renderDirect(glyphIndex, mode);
}

bool GlyphRasterizer::loadOutline(FT_UInt glyphIndex, FT_Int32 target) const {
  // Embedded bitmaps are refused because emboldening and the oversampled drawing both need an
  // outline.
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_BITMAP | target) != 0) return false;
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (embolden_) {
    // The product is the em in 1/64 pixels: an em of 24 pixels is 1536, and 1536 / 24 = 64 widens
    // strokes by one pixel. Heights stay as they are.
    const FT_Pos strength = FT_MulFix(face_->units_per_EM, face_->size->metrics.x_scale) / emboldenDivisor;
    FT_Outline_EmboldenXY(&slot->outline, strength, 0);
  }
  return true;
}

std::optional<GlyphBitmap> GlyphRasterizer::renderDirect(FT_UInt glyphIndex, GlyphMode mode) const {
  const bool mono = mode == GlyphMode::Mono;
  if (!loadOutline(glyphIndex, mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL)) return std::nullopt;
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
  GlyphBitmap glyph = convert(slot->bitmap, mode);
  glyph.left = slot->bitmap_left;
  // bitmap_top counts upwards from the baseline, top downwards from the cell's edge: ascent 19 and
  // bitmap_top 15 give 4.
  glyph.top = ascent_ - slot->bitmap_top;
  return glyph;
}

std::optional<GlyphBitmap> GlyphRasterizer::renderOversampled(FT_UInt glyphIndex, bool fullWidth) const {
  if (!loadOutline(glyphIndex, FT_LOAD_TARGET_MONO)) return std::nullopt;
  const std::int32_t size = cellHeight_;
  // Rows are padded to whole 32-bit words: 88 pixels need 3 words, or 12 bytes.
  const std::size_t stride = std::size_t(size + 31) / 32 * 4;
  std::vector<std::uint8_t> bits(stride * std::size_t(size), 0);

  FT_Bitmap target{};
  target.rows = unsigned(size);
  target.width = unsigned(size);
  target.pitch = int(stride);
  target.buffer = bits.data();
  target.pixel_mode = FT_PIXEL_MODE_MONO;
  target.num_grays = 2;

  // The outline's y = 0 is the bitmap's bottom edge: lift the baseline to
  // `ascent` rows below the top, as text drawn at the cell's corner.
  FT_Outline& outline = face_->glyph->outline;
  // Outline units are 1/64 pixel. It has to move before it is drawn, or whatever lies below the
  // baseline would fall off the bitmap.
  FT_Outline_Translate(&outline, 0, FT_Pos(size - ascent_) * 64);
  if (FT_Outline_Get_Bitmap(face_->glyph->library, &outline, &target) != 0) return std::nullopt;

  const std::int32_t cellHeight = size / GlyphCoverage::factor;
  // For a half-width glyph only the left half of the picture is counted, 11 of 22 columns at size
  // 88.
  const std::int32_t cellWidth = fullWidth ? cellHeight : cellHeight / 2;
  return GlyphCoverage::count(bits.data(), stride, cellWidth, cellHeight);
}

}  // namespace vex
