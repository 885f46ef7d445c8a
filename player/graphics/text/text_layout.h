#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class FontFace;
struct TextStyle;

// What a paragraph is laid out for.
struct LayoutRequest {
  // A gettext code or BCP 47 tag: "en", "fr", "zh_CN", "ar". It picks the
  // fonts, the line-breaking rules and, for Arabic, Hebrew and the like,
  // a right-to-left paragraph.
  std::string language;
  // Lines are at most this many pixels wide.
  std::int32_t lineWidth = 0;
  // The font's cell height in pixels, as TextStyle::height: ascent and
  // descent of the language's first font fill it.
  std::int32_t cellHeight = 24;
  // Extra pixels between lines: a line advances cellHeight + lineSpacing.
  std::int32_t lineSpacing = 2;
  // Bold faces where the fonts have them, else a synthetic bold: the seed
  // draws all its text so.
  bool bold = true;

  // The request for text drawn in a style: its height, line spacing and
  // weight.
  static LayoutRequest forStyle(const TextStyle& style, std::string_view language, std::int32_t lineWidth);
};

// A glyph placed in the paragraph: the top-left corner of its face's cell
// lies (x, y) pixels from the paragraph's top-left corner.
struct PositionedGlyph {
  FontFace* face = nullptr;
  std::uint16_t glyphIndex = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  // The grapheme cluster it draws, counted from 0 in reading order.
  std::uint32_t cluster = 0;
};

struct LaidOutLine {
  // In visual order, left to right.
  std::vector<PositionedGlyph> glyphs;
  // The drawn part: from `left`, `width` pixels; a right-to-left line is
  // set flush right.
  std::int32_t left = 0;
  std::int32_t width = 0;
  // The top of the line's cell.
  std::int32_t top = 0;
  // The line's text as UTF-8 byte offsets into the paragraph: [begin, end)
  // holds what it draws and the spaces or line break it ended at, so the
  // next line starts at `end`.
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct TextLayout {
  std::vector<LaidOutLine> lines;
  // The offset of each grapheme cluster along the typing pen (pixels of
  // line advance before it, line after line), in reading order.
  std::vector<std::int32_t> clusterStarts;
  std::int32_t cellHeight = 0;
  // lines.size() * (cellHeight + lineSpacing).
  std::int32_t height = 0;
  // The widest line's width.
  std::int32_t width = 0;
  bool rightToLeft = false;

  std::size_t clusterCount() const { return clusterStarts.size(); }
};

// Lays out one paragraph of UTF-8 text (invalid bytes read as U+FFFD; "\n"
// ends a line): shaped with HarfBuzz in the fonts fontconfig gives the
// language, each character in the first of them that has it; broken into
// lines where Unicode line breaking allows it in that language (between
// words, or between CJK characters under the kinsoku rules), inside a word
// only when the word alone is wider than the line, and never before the
// space a line broke at; each line ordered by the Unicode bidi algorithm.
// Shaped runs are kept, so laying out the same text again is cheap.
TextLayout layoutParagraph(std::string_view utf8, const LayoutRequest& request);

// How many grapheme clusters have been typed out after `characterSteps`
// steps of the seed's per-character timer: the typing pen moves one cell
// height per step, as it does over full-width Japanese, so a line takes
// as long as a Japanese line of the same width.
std::size_t clustersTypedAfter(const TextLayout& layout, std::int64_t characterSteps);

}  // namespace vex
