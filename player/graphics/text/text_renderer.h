#pragma once

#include "player/graphics/fonts/font.h"
#include "player/graphics/surface.h"

#include <cstdint>
#include <string_view>

namespace vex {

class FontFace;

struct TextPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const TextPosition&) const = default;
};

struct TextSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const TextSize&) const = default;
};

// Lays Shift-JIS text out from a cursor and draws it into a 24-bit surface.
// A byte in 0x81-0x9F or 0xE0-0xFC starts a two-byte (full-width)
// character, whose code is lead * 256 + trail; any other byte is a one-byte
// (half-width) character, and 0x0A is a line break. Full-width characters
// advance by height + charSpacing, half-width ones by height / 2 +
// charSpacing. Text ends at its first NUL byte, if any.
//
// Characters are drawn plain (antiAlias 0), from 65-level glyph bitmaps
// (antiAlias 1, antiAliasMethod 1) or by 4x oversampling (antiAlias 1,
// antiAliasMethod 0), each with the style's shadow or outline.
class TextRenderer : public Font {
 public:
  // Draws from (x, y) and leaves the cursor after the last character drawn,
  // or at the start of the first line that would lie below the bottom
  // limit (or above the surface), where drawing stops. Returns the cursor.
  TextPosition drawText(Surface& surface, std::string_view text, std::int32_t x, std::int32_t y);
  // drawText from the current cursor.
  TextPosition continueText(Surface& surface, std::string_view text);
  // Moves the cursor from where it is exactly as continueText would on the
  // surface, stopping where it would stop, but paints nothing.
  TextPosition moveOverText(const Surface& surface, std::string_view text);
  // Moves the cursor over the text as continueText would, without drawing
  // and without stopping at the bottom limit; the right limit must be set.
  // Returns the bottom edge of the lowest character cell passed, or the
  // cursor's y when no character was.
  std::int32_t layOutWithoutDrawing(std::string_view text);

  // The sum of the advances of all characters, without line breaking.
  std::int32_t measureText(std::string_view text) const;
  // The widest line and the total line height of the text laid out from
  // x = 0 with the right limit maxWidth.
  TextSize measureBlock(std::string_view text, std::int32_t maxWidth) const;

  void setCursorX(std::int32_t x) { cursorX = std::int16_t(x); }
  void setLeft(std::int32_t x) { cursorX = lineStartX = std::int16_t(x); }
  // Back to lineStartX, one line (height + lineSpacing) down.
  void newLine();
  // 0 stands for the surface's width or height; a limit beyond the
  // surface is cut to it on every draw.
  void setLimits(std::int32_t right, std::int32_t bottom);

  // Whether the character with this code, at x, must start a new line
  // instead: it does not fit before `right`, or, with kinsoku on, it would
  // take the last place of the line, which is kept for closing
  // punctuation and never given to an opening bracket.
  bool mustBreakBefore(std::uint16_t code, std::int32_t x, std::int32_t right) const;

  std::int16_t cursorX = 0;
  std::int16_t cursorY = 0;
  std::int16_t lineStartX = 0;
  std::int16_t rightLimit = 0;
  std::int16_t bottomLimit = 0;

 private:
  struct Limits {
    std::int32_t right;
    std::int32_t bottom;
  };

  Limits startText(const Surface& surface, std::int32_t x, std::int32_t y);

  std::int32_t advanceOf(std::uint16_t code) const;
  template <typename DrawCharacter>
  TextPosition layOut(std::string_view text, const Limits& limits, DrawCharacter&& drawCharacter);
  void drawDirect(Surface& surface, FontFace* face, std::uint16_t code, const Limits& limits);
  void drawOversampled(Surface& surface, FontFace* face, std::uint16_t code, const Limits& limits);
};

}  // namespace vex
