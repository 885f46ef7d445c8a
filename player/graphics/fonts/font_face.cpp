#include "player/graphics/fonts/font_face.h"

#include "common/sjis.h"

#include FT_ADVANCES_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <string>

namespace vex {

namespace {

// The first code point of a UTF-8 string; 0 when there is none.
char32_t firstCodePoint(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto lead = std::uint8_t(utf8[0]);
  std::size_t length = 1;
  char32_t value = lead;
  if (lead >= 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else if (lead >= 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xC0) {
    length = 2;
    value = lead & 0x1F;
  }
  if (utf8.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) value = value << 6 | (std::uint8_t(utf8[i]) & 0x3F);
  return value;
}

// The Unicode character a Shift-JIS code is drawn as, the one-byte half read
// as JIS-Roman; 0 when it has none.
char32_t unicodeOf(std::uint16_t code) {
  char bytes[2];
  std::size_t length = 0;
  if (code > 0xFF) bytes[length++] = char(code >> 8);
  bytes[length++] = char(code & 0xFF);
  const std::optional<std::string> utf8 = cp932ToUtf8JisRoman(std::string_view(bytes, length));
  return utf8 ? firstCodePoint(*utf8) : 0;
}

// Font units of the cell: the Windows ascent and descent where the font
// has them, else the horizontal header's.
FT_Long cellUnitsOf(FT_Face face, FT_Long& ascentUnits) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
    ascentUnits = os2->usWinAscent;
    return FT_Long(os2->usWinAscent) + os2->usWinDescent;
  }
  ascentUnits = face->ascender;
  return face->ascender - face->descender;
}

// True when the glyph advances less than three quarters of the cell: a
// half-width or narrow glyph, not a full-width one.
bool isNarrow(FT_Face face, FT_UInt index, std::int32_t cellHeight) {
  FT_Fixed advance = 0;  // 16.16 pixels
  if (FT_Get_Advance(face, index, FT_LOAD_DEFAULT, &advance) != 0) return false;
  return advance < (FT_Fixed(cellHeight) << 16) / 4 * 3;
}

}  // namespace

FontFace::FontFace(std::shared_ptr<SharedFontFile> file, FT_Size size, std::int32_t cellHeight, std::int32_t ascent,
                   FT_F26Dot6 emSize, bool embolden)
    : file_(std::move(file)),
      face_(file_->face()),
      size_(size),
      cellHeight_(cellHeight),
      ascent_(ascent),
      emSize_(emSize),
      rasterizer_(face_, cellHeight, ascent, embolden) {}

FontFace::~FontFace() { FT_Done_Size(size_); }

std::unique_ptr<FontFace> FontFace::open(std::shared_ptr<SharedFontFile> file, std::int32_t cellHeight, bool embolden) {
  if (!file || cellHeight <= 0) return nullptr;
  FT_Face face = file->face();
  FT_Long ascentUnits = 0;
  const FT_Long cellUnits = cellUnitsOf(face, ascentUnits);
  const bool usable = FT_IS_SCALABLE(face) && cellUnits > 0 && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
  FT_Size size = nullptr;
  if (!usable || FT_New_Size(face, &size) != 0) return nullptr;
  const FT_F26Dot6 emSize = FT_F26Dot6(cellHeight) * 64 * face->units_per_EM / cellUnits;
  if (FT_Activate_Size(size) != 0 || FT_Set_Char_Size(face, 0, emSize, 72, 72) != 0) {
    FT_Done_Size(size);
    return nullptr;
  }
  const auto ascent = std::int32_t((ascentUnits * cellHeight + cellUnits / 2) / cellUnits);
  const bool synthesiseBold = embolden && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  return std::unique_ptr<FontFace>(new FontFace(std::move(file), size, cellHeight, ascent, emSize, synthesiseBold));
}

const GlyphBitmap* FontFace::glyph(std::uint16_t code, GlyphMode mode) {
  const std::optional<GlyphBitmap>* entry = cache_.find(code, mode);
  if (!entry) {
    // The face's other sizes may have been used since.
    FT_Activate_Size(size_);
    const FT_UInt index = glyphIndexOf(code);
    entry = &cache_.insert(code, mode, index ? rasterizer_.render(index, mode, code > 0xFF) : GlyphBitmap{});
  }
  return entry->has_value() ? &**entry : nullptr;
}

const GlyphBitmap* FontFace::glyphOfIndex(std::uint16_t glyphIndex, GlyphMode mode) {
  const std::optional<GlyphBitmap>* entry = indexCache_.find(glyphIndex, mode);
  if (!entry) {
    FT_Activate_Size(size_);
    entry = &indexCache_.insert(glyphIndex, mode, rasterizer_.render(glyphIndex, mode, false));
  }
  return entry->has_value() ? &**entry : nullptr;
}

FT_UInt FontFace::glyphIndexOf(std::uint16_t code) const {
  const char32_t unicode = unicodeOf(code);
  if (!unicode) return 0;
  const FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(unicode));
  const bool jisRoman = code < 0x80 && unicode != code;  // the yen sign and the overline
  if (!jisRoman || (index && isNarrow(face_, index, cellHeight_))) return index;
  // Japanese fonts give U+00A5 and U+203E full width and keep their
  // half-width yen sign and overline at the ASCII code points instead, as
  // the Windows fonts the games were made with do.
  return FT_Get_Char_Index(face_, FT_ULong(code));
}

}  // namespace vex
