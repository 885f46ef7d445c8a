#pragma once

#include "player/graphics/fonts/font_resolver.h"
#include "player/graphics/text/language_tag.h"
#include "player/graphics/text/run_shaper.h"
#include "player/graphics/text/text_breaks.h"
#include "player/graphics/text/text_layout.h"
#include "player/graphics/text/utf16_paragraph.h"

#include <unicode/ubidi.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vex {

// Lays out one paragraph for one request (see layoutParagraph): itemises
// it into runs of one bidi level, script and font, shapes them, breaks the
// advances into lines and orders each line's glyphs for display.
class ParagraphLayouter {
 public:
  ParagraphLayouter(std::string_view utf8, const LayoutRequest& request);
  ParagraphLayouter(const ParagraphLayouter&) = delete;
  ParagraphLayouter& operator=(const ParagraphLayouter&) = delete;
  ~ParagraphLayouter();

  TextLayout layOut();

 private:
  // Text of one bidi level, script and font, and its glyphs, whose
  // clusters are indices into the whole paragraph.
  struct Item {
    std::int32_t begin = 0;
    std::int32_t end = 0;
    std::size_t font = 0;
    bool rightToLeft = false;
    std::vector<ShapedGlyph> glyphs;
  };

  void resolveBidi();
  void itemise();
  std::size_t fontFor(char32_t character, std::size_t previousFont) const;
  void shapeItems();
  void breakLines();
  void emitLine(std::int32_t begin, std::int32_t end);
  void placeRun(LaidOutLine& line, std::int32_t begin, std::int32_t end, bool rightToLeft, std::int64_t& pen) const;
  void placeItem(LaidOutLine& line, const Item& item, std::int32_t begin, std::int32_t end, std::int64_t& pen) const;

  bool fits(std::int32_t begin, std::int32_t end) const;
  std::int32_t visibleEnd(std::int32_t begin, std::int32_t end) const;
  std::int32_t lastFittingCluster(std::int32_t begin, std::int32_t end) const;
  std::int64_t advanceBetween(std::int32_t begin, std::int32_t end) const { return prefix_[end] - prefix_[begin]; }

  const LayoutRequest& request_;
  LanguageTag tag_;
  Utf16Paragraph text_;
  const std::vector<FallbackFont>& fonts_;
  std::vector<FontFace*> faces_;
  std::int32_t baseline_ = 0;
  UBiDi* bidi_ = nullptr;
  UBiDi* lineBidi_ = nullptr;
  bool hasRightToLeft_ = false;
  // The script of each unit, a space or mark taking its neighbours'.
  std::vector<hb_script_t> scripts_;
  std::vector<Item> items_;
  // Advance sums in 26.6 pixels: prefix_[i] is the advance of units 0..i-1.
  std::vector<std::int64_t> prefix_;
  std::vector<std::int32_t> clusterBoundaries_;
  std::vector<std::uint32_t> clusterOfUnit_;
  TextLayout layout_;
  std::int64_t typedWidth_ = 0;
};

}  // namespace vex
