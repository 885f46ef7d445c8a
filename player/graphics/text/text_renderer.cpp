/*
 * Walks Shift-JIS text character by character, moving a cursor and handing each printable
 * character to a drawing callback. Drawing, moving without drawing and finding the lowest cell
 * share that one walk and differ in callback and limits, so they break lines alike. measureBlock
 * has a loop of its own, but asks the same mustBreakBefore. The cursor, line start and limits live
 * in the renderer between calls, which lets a later call carry on where the last one ended.
 */
#include "player/graphics/text/text_renderer.h"

#include "common/sjis.h"
#include "player/graphics/fonts/font_face.h"
#include "player/graphics/glyphs/glyph_coverage.h"
#include "player/graphics/glyphs/glyph_painter.h"
#include "player/graphics/text/kinsoku.h"

#include <algorithm>
#include <climits>

namespace vex {

namespace {

constexpr std::uint8_t lineFeed = 0x0A;
// Every text is drawn at this weight, whatever the style held.
constexpr std::int32_t textWeight = 600;
constexpr GlyphWeights monoTable = GlyphWeightTables::mono();
constexpr GlyphWeights grey65Table = GlyphWeightTables::grey65();
constexpr GlyphWeights oversampleTable = GlyphWeightTables::oversampled(GlyphWeightTables::oversampleScale);
constexpr GlyphWeights oversampleMinchoTable = GlyphWeightTables::oversampled(GlyphWeightTables::oversampleScaleMincho);

constexpr ClipRect unclipped{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// Without a NUL, find gives npos and substr keeps the whole text.
std::string_view untilTerminator(std::string_view text) { return text.substr(0, text.find('\0')); }

// For a surface 640 wide, limits 0 and 700 both give 640, while 625 stays.
std::int32_t cutLimit(std::int32_t limit, std::int32_t size) { return limit == 0 || limit > size ? size : limit; }

// A character: its code and its length in bytes.
struct Character {
  std::uint16_t code;
  std::size_t length;
};

Character characterAt(std::string_view text, std::size_t position) {
  const std::size_t length = characterLength(text, position);
  const auto first = std::uint8_t(text[position]);
  if (length == 2) return {std::uint16_t(first << 8 | std::uint8_t(text[position + 1])), 2};
  return {first, 1};
}

// One-byte codes end at 0xFF, half-width katakana among them; two-byte codes start at 0x8100.
bool isFullWidth(std::uint16_t code) { return code > 0xFF; }

GlyphInk inkOf(const TextStyle& style) {
  GlyphInk ink;
  ink.textColour = style.textColour;
  ink.decorationColour = style.decorationColour;
  ink.decoration = style.decoration;
  return ink;
}

}  // namespace

TextRenderer::Limits TextRenderer::startText(const Surface& surface, std::int32_t x, std::int32_t y) {
  cursorX = std::int16_t(x);
  cursorY = std::int16_t(y);
  // Set before drawText creates its font, and left in the renderer afterwards.
  weight = textWeight;
  return {cutLimit(rightLimit, surface.width()), cutLimit(bottomLimit, surface.height())};
}

TextPosition TextRenderer::moveOverText(const Surface& surface, std::string_view text) {
  // Goes through startText as a draw does, so the limits are cut to the surface in the same way
  // and the cursor stops at the same place.
  const Limits limits = startText(surface, cursorX, cursorY);
  return layOut(untilTerminator(text), limits, [](std::uint16_t) {});
}

TextPosition TextRenderer::drawText(Surface& surface, std::string_view text, std::int32_t x, std::int32_t y) {
  const Limits limits = startText(surface, x, y);
  const bool oversample = antiAlias == 1 && antiAliasMethod == 0;
  // A font that cannot be created leaves face null. The draw functions then return at once, but
  // layOut still moves the cursor, since advances depend on the style's numbers and not on the
  // font.
  FontFace* face = createFont(oversample ? GlyphCoverage::factor : 1) ? fontHandle() : nullptr;
  text = untilTerminator(text);
  if (oversample) {
    return layOut(text, limits, [&](std::uint16_t code) { drawOversampled(surface, face, code, limits); });
  }
  return layOut(text, limits, [&](std::uint16_t code) { drawDirect(surface, face, code, limits); });
}

TextPosition TextRenderer::continueText(Surface& surface, std::string_view text) {
  return drawText(surface, text, cursorX, cursorY);
}

std::int32_t TextRenderer::layOutWithoutDrawing(std::string_view text) {
  std::int32_t lowest = cursorY;
  // The 16-bit cursor cannot exceed INT16_MAX, so no line counts as below the bottom. The right
  // limit is used uncut, and 0 would break before every character.
  const Limits limits{rightLimit, INT16_MAX};
  // The callback runs after any wrap, so cursorY is the line the character really lands on; line
  // feeds alone do not lower the result.
  layOut(untilTerminator(text), limits,
         [&](std::uint16_t) { lowest = std::max<std::int32_t>(lowest, cursorY + height); });
  return lowest;
}

template <typename DrawCharacter>
TextPosition TextRenderer::layOut(std::string_view text, const Limits& limits, DrawCharacter&& drawCharacter) {
  for (std::size_t position = 0; position < text.size();) {
    const Character character = characterAt(text, position);
    position += character.length;
    if (character.code == lineFeed) {
      newLine();
      continue;
    }
    // Breaks at most once per character. One that does not fit even an empty line is placed there
    // anyway, so the walk moves on.
    if (mustBreakBefore(character.code, cursorX, limits.right)) newLine();
    // Tests the top of the cell: with a bottom of 50, a line at 48 is still drawn and one at 72
    // ends the walk. The character that stops it is neither drawn nor stepped over.
    if (cursorY > limits.bottom || cursorY < 0) break;
    drawCharacter(character.code);
    cursorX = std::int16_t(cursorX + advanceOf(character.code));
  }
  return {cursorX, cursorY};
}

void TextRenderer::drawDirect(Surface& surface, FontFace* face, std::uint16_t code, const Limits& limits) {
  if (!face) return;
  GlyphInk ink = inkOf(*this);
  if (antiAlias == 1) {
    if (const GlyphBitmap* glyph = face->glyph(code, GlyphMode::Grey65)) {
      // A square with sides of the full height, for half-width characters too.
      ink.outlineTextClip = {cursorX, cursorY, cursorX + height, cursorY + height};
      GlyphPainter(surface, grey65Table, {0, 0, limits.right, limits.bottom}).paint(*glyph, cursorX, cursorY, ink);
      return;
    }
  }
  // Reached with antiAlias off, or when the face gives no grey bitmap for the code. The limits act
  // on this glyph through layOut alone, as the painter gets no clip from them.
  const GlyphBitmap* glyph = face->glyph(code, GlyphMode::Mono);
  if (!glyph) return;
  ink.outlineShape = OutlineShape::Cross;
  ink.outlineDistance = std::int32_t(decoration);
  GlyphPainter(surface, monoTable, unclipped).paint(*glyph, cursorX, cursorY, ink);
}

void TextRenderer::drawOversampled(Surface& surface, FontFace* face, std::uint16_t code, const Limits& limits) {
  if (!face) return;
  const GlyphBitmap* cell = face->glyph(code, GlyphMode::Oversampled);
  if (!cell) return;
  // The weights depend on the typeface, so Mincho and other faces are not interchangeable here.
  const GlyphWeights& weights = isMincho() ? oversampleMinchoTable : oversampleTable;
  GlyphPainter(surface, weights, {0, 0, limits.right, limits.bottom}).paint(*cell, cursorX, cursorY, inkOf(*this));
}

std::int32_t TextRenderer::measureText(std::string_view text) const {
  text = untilTerminator(text);
  std::int32_t width = 0;
  for (std::size_t position = 0; position < text.size();) {
    const Character character = characterAt(text, position);
    position += character.length;
    width += advanceOf(character.code);
  }
  return width;
}

TextSize TextRenderer::measureBlock(std::string_view text, std::int32_t maxWidth) const {
  text = untilTerminator(text);
  // Starts at 1, so empty text still measures one line high.
  std::int32_t lines = 1;
  std::int32_t x = 0;
  std::int32_t widest = 0;
  for (std::size_t position = 0; position < text.size();) {
    const Character character = characterAt(text, position);
    position += character.length;
    if (character.code == lineFeed || mustBreakBefore(character.code, x, maxWidth)) {
      x = 0;
      ++lines;
      // A line feed takes no room, whereas a character that wrapped goes on to be added to the new
      // line.
      if (character.code == lineFeed) continue;
    }
    x += advanceOf(character.code);
    if (x < maxWidth && x > widest) widest = x;
  }
  // Adds the place kept for closing punctuation if it fits: at height 22 and spacing 1, a widest
  // line of 46 becomes 69 when maxWidth is at least 69.
  if (kinsoku == 1 && widest + charSpacing + height <= maxWidth) widest += charSpacing + height;
  return {widest, lines * (height + lineSpacing)};
}

void TextRenderer::newLine() {
  cursorX = lineStartX;
  // Reads the height and spacing of the moment, so a style changed in the middle of a line alters
  // this step.
  cursorY = std::int16_t(cursorY + height + lineSpacing);
}

void TextRenderer::setLimits(std::int32_t right, std::int32_t bottom) {
  // Stored as given, apart from the narrowing to 16 bits; startText cuts them per draw, so one
  // setting serves surfaces of different sizes.
  rightLimit = std::int16_t(right);
  bottomLimit = std::int16_t(bottom);
}

bool TextRenderer::mustBreakBefore(std::uint16_t code, std::int32_t x, std::int32_t right) const {
  const std::int32_t next = x + (isFullWidth(code) ? height : height / 2) + charSpacing;
  // Comes before the kinsoku rules, so closing punctuation that does not fit moves down as well.
  if (next > right) return true;
  if (kinsoku != 1) return false;
  const std::int32_t fullStep = height + charSpacing;
  // The last place of a line is kept for closing punctuation, so an opening
  // bracket that leaves only that place after it would end the line alone.
  if (Kinsoku::isLineEndForbidden(code)) return next + 2 * fullStep > right;
  // With steps of 23 and right = 100, a character ending at 73 leaves room for one more (96) and
  // stays. One ending at 100 would take the kept place, which is granted to characters that may
  // not start a line.
  if (next + fullStep <= right) return false;
  return !Kinsoku::isLineStartForbidden(code);
}

std::int32_t TextRenderer::advanceOf(std::uint16_t code) const {
  // Must agree with the width used in mustBreakBefore, or lines would break at places the cursor
  // does not reach. An odd height is halved downwards: 23 gives 11.
  return (isFullWidth(code) ? height : height / 2) + charSpacing;
}

}  // namespace vex
