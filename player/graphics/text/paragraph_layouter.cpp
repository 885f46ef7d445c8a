/*
 * Lays out one paragraph of UTF-8 text as lines of positioned glyphs. layOut() runs the stages in
 * a fixed order, each using what the one before left in the members: writing directions, then
 * items of one font, script and direction, then shaped glyphs with their summed advances, then
 * line breaks. Offsets are UTF-16 units until emitLine() turns them back into bytes, and widths
 * stay in 1/64 pixel until a glyph or line is placed. ICU supplies directions and character
 * classes, HarfBuzz the scripts.
 */
#include "player/graphics/text/paragraph_layouter.h"

#include "player/graphics/fonts/font_library.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace vex {

namespace {

constexpr std::int64_t pixel = 64;  // 26.6

// Rounds to the nearest pixel, halves upwards: 96, which is 1.5 pixels, gives 2, and -96 gives -1.
std::int32_t roundedPixels(std::int64_t value) { return std::int32_t((value + pixel / 2) >> 6); }
// A width in whole pixels that holds the advance: a line laid out again at
// its own width fits.
std::int32_t coveringPixels(std::int64_t value) { return std::int32_t((value + pixel - 1) >> 6); }

bool isSpaceOrBreak(char16_t unit) { return u_isUWhiteSpace(unit) || unit == u'\n' || unit == u'\r'; }

// Characters that go with the font of what precedes them where it has them:
// spaces, controls and marks that take a base.
bool followsPreviousFont(char32_t character) {
  const auto category = u_charType(UChar32(character));
  return u_isUWhiteSpace(UChar32(character)) || category == U_CONTROL_CHAR || category == U_NON_SPACING_MARK ||
         category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR || u_hasBinaryProperty(character, UCHAR_VARIATION_SELECTOR);
}

// Spaces, digits, punctuation and combining marks belong to no single script; itemise() gives them
// that of the text beside them, so they don't split a run.
bool takesNeighbourScript(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

}  // namespace

// fonts_ is looked up with tag_, so the class must declare tag_ first: members are initialised in
// the order of their declaration.
ParagraphLayouter::ParagraphLayouter(std::string_view utf8, const LayoutRequest& request)
    : request_(request),
      tag_(request.language),
      text_(utf8),
      fonts_(FontLibrary::instance().languageFonts(tag_.fontconfigLanguage(), request.bold)) {
  faces_.reserve(fonts_.size());
  for (const FallbackFont& font : fonts_) {
    // A font without a face keeps its place as a null entry, so one index serves both fonts_ and
    // faces_.
    faces_.push_back(FontLibrary::instance().face(font.file, request.cellHeight, request.bold));
  }
  const auto primary = std::find_if(faces_.begin(), faces_.end(), [](FontFace* face) { return face != nullptr; });
  // The first usable font sets the baseline for the whole paragraph; placeItem() aligns the other
  // fonts to it.
  if (primary != faces_.end()) baseline_ = (*primary)->ascent();
}

// The line object may still refer to the paragraph's data, so it is closed first.
ParagraphLayouter::~ParagraphLayouter() {
  if (lineBidi_) ubidi_close(lineBidi_);
  if (bidi_) ubidi_close(bidi_);
}

// Good for one call on each object: it moves layout_ out, and items_ and typedWidth_ keep what the
// call added. Empty text gives a layout without lines.
TextLayout ParagraphLayouter::layOut() {
  layout_.cellHeight = request_.cellHeight;
  layout_.rightToLeft = tag_.isRightToLeft();
  if (text_.units.empty()) return std::move(layout_);
  resolveBidi();
  itemise();
  shapeItems();
  clusterBoundaries_ = TextBreaks::instance().clusterBoundaries(text_.units);
  clusterOfUnit_.assign(text_.units.size(), 0);
  // n clusters have n + 1 boundaries: 0, 1, 3 make two clusters, and the units map to 0, 1, 1.
  for (std::size_t c = 0; c + 1 < clusterBoundaries_.size(); ++c) {
    std::fill(clusterOfUnit_.begin() + clusterBoundaries_[c], clusterOfUnit_.begin() + clusterBoundaries_[c + 1],
              std::uint32_t(c));
  }
  layout_.clusterStarts.resize(clusterBoundaries_.size() - 1);
  breakLines();
  layout_.height = std::int32_t(layout_.lines.size()) * (request_.cellHeight + request_.lineSpacing);
  return std::move(layout_);
}

void ParagraphLayouter::resolveBidi() {
  UErrorCode status = U_ZERO_ERROR;
  bidi_ = ubidi_openSized(text_.length(), 0, &status);
  lineBidi_ = ubidi_openSized(text_.length(), 0, &status);
  // A right-to-left language fixes the paragraph's direction; otherwise the first strongly
  // directed character decides, and left to right holds if there is none.
  const UBiDiLevel paragraphLevel = tag_.isRightToLeft() ? 1 : UBIDI_DEFAULT_LTR;
  // ICU keeps the pointer to the units, so text_ must stay unchanged as long as bidi_ is in use.
  ubidi_setPara(bidi_, text_.units.data(), text_.length(), paragraphLevel, nullptr, &status);
  // ICU calls do nothing once status holds a failure, so one check covers all three. With bidi_
  // null, the later stages treat the text as left to right.
  if (U_FAILURE(status)) {
    ubidi_close(bidi_);
    bidi_ = nullptr;
    return;
  }
  hasRightToLeft_ = ubidi_getDirection(bidi_) != UBIDI_LTR;
}

void ParagraphLayouter::itemise() {
  const UBiDiLevel* levels = nullptr;
  UErrorCode status = U_ZERO_ERROR;
  if (bidi_ && hasRightToLeft_) levels = ubidi_getLevels(bidi_, &status);
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();

  // Scripts first, so that spaces and punctuation join the script around them.
  std::vector<hb_script_t> scripts(text_.units.size(), HB_SCRIPT_COMMON);
  hb_script_t current = HB_SCRIPT_COMMON;
  for (std::int32_t i = 0; i < text_.length();) {
    const std::int32_t start = i;
    UChar32 character = 0;
    // Moves i past a whole code point, two units for a surrogate pair, so no item begins or ends
    // inside one.
    U16_NEXT(text_.units.data(), i, text_.length(), character);
    const hb_script_t script = hb_unicode_script(unicode, hb_codepoint_t(character));
    if (!takesNeighbourScript(script)) {
      // Reached once at most, at the first character with a script of its own: what stood before
      // it takes that script. In "(a" the bracket becomes Latin. Later neutral characters take the
      // script before them.
      if (takesNeighbourScript(current)) std::fill(scripts.begin(), scripts.begin() + start, script);
      current = script;
    }
    std::fill(scripts.begin() + start, scripts.begin() + i, current);
  }

  std::size_t font = 0;
  for (std::int32_t i = 0; i < text_.length();) {
    const std::int32_t start = i;
    UChar32 character = 0;
    U16_NEXT(text_.units.data(), i, text_.length(), character);
    // fonts_.size() stands for no previous font, so a space at the start looks for a font itself.
    font = fontFor(char32_t(character), start == 0 ? fonts_.size() : font);
    const bool rightToLeft = levels && (levels[start] & 1);
    Item* last = items_.empty() ? nullptr : &items_.back();
    // Levels are compared besides directions: 0 and 2 both run left to right but can end up in
    // different places on the line.
    const bool continues = last && last->font == font && last->rightToLeft == rightToLeft &&
                           scripts[std::size_t(last->begin)] == scripts[std::size_t(start)] &&
                           (!levels || levels[last->begin] == levels[start]);
    if (continues) {
      last->end = i;
    } else {
      items_.push_back({start, i, font, rightToLeft, {}});
    }
  }
  scripts_ = std::move(scripts);
}

// Tries the previous font for characters that follow it, then the fonts in their order of
// preference. A control character stays with the previous font even without a glyph there, so a
// line break doesn't split an item.
std::size_t ParagraphLayouter::fontFor(char32_t character, std::size_t previousFont) const {
  const auto usable = [&](std::size_t font) { return font < fonts_.size() && faces_[font] && fonts_[font].has(character); };
  if (followsPreviousFont(character) && previousFont < fonts_.size()) {
    if (usable(previousFont) || u_charType(UChar32(character)) == U_CONTROL_CHAR) return previousFont;
  }
  for (std::size_t font = 0; font < fonts_.size(); ++font) {
    if (usable(font)) return font;
  }
  // No font has it: the first one draws its missing-glyph box.
  for (std::size_t font = 0; font < faces_.size(); ++font) {
    if (faces_[font]) return font;
  }
  // With no face at all the index is still 0; shapeItems() checks for this and leaves the item
  // without glyphs.
  return 0;
}

void ParagraphLayouter::shapeItems() {
  prefix_.assign(text_.units.size() + 1, 0);
  std::vector<std::int64_t> advances(text_.units.size(), 0);
  const hb_language_t language = hb_language_from_string(tag_.fontconfigLanguage().c_str(), -1);
  for (Item& item : items_) {
    if (item.font >= faces_.size() || !faces_[item.font]) continue;
    const ShapingRun run{std::u16string_view(text_.units).substr(std::size_t(item.begin), std::size_t(item.end - item.begin)),
                         &fonts_[item.font].file,
                         faces_[item.font],
                         item.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR,
                         scripts_[std::size_t(item.begin)],
                         language};
    item.glyphs = RunShaper::instance().shape(run);
    for (ShapedGlyph& glyph : item.glyphs) {
      // The shaper counts from the start of the run; from here on clusters index text_.units.
      glyph.cluster += std::uint32_t(item.begin);
      // Line breaks take no room at the end of the line they end.
      if (text_.units[glyph.cluster] == u'\n' || text_.units[glyph.cluster] == u'\r') glyph.xAdvance = 0;
      // A ligature's whole advance goes to the unit its cluster names, and its other units keep 0.
      advances[glyph.cluster] += glyph.xAdvance;
    }
  }
  // prefix_[i] is the advance of all units before i, so a width is the difference of two entries:
  // advances 640, 0, 512 give 0, 640, 640, 1152.
  for (std::size_t i = 0; i < advances.size(); ++i) prefix_[i + 1] = prefix_[i] + advances[i];
}

// Trailing spaces and breaks belong to the line's text but are neither measured nor drawn, so a
// space never pushes its word onto the next line.
std::int32_t ParagraphLayouter::visibleEnd(std::int32_t begin, std::int32_t end) const {
  while (end > begin && isSpaceOrBreak(text_.units[std::size_t(end - 1)])) --end;
  return end;
}

bool ParagraphLayouter::fits(std::int32_t begin, std::int32_t end) const {
  return advanceBetween(begin, visibleEnd(begin, end)) <= std::int64_t(request_.lineWidth) * pixel;
}

std::int32_t ParagraphLayouter::lastFittingCluster(std::int32_t begin, std::int32_t end) const {
  auto boundary = std::upper_bound(clusterBoundaries_.begin(), clusterBoundaries_.end(), begin);
  // The first cluster is taken unmeasured: breakLines() would never get past it otherwise. The end
  // limits it in case the break falls inside the cluster.
  std::int32_t fitting = std::min(*boundary, end);  // one cluster at least, however wide
  for (++boundary; boundary != clusterBoundaries_.end() && *boundary <= end && fits(begin, *boundary); ++boundary) {
    fitting = *boundary;
  }
  return fitting;
}

void ParagraphLayouter::breakLines() {
  const std::vector<LineBreak> breaks = TextBreaks::instance().lineBreaks(text_.units, tag_.icuLocale());
  std::int32_t lineStart = 0;
  std::int32_t lastFit = -1;
  for (std::size_t i = 0; i < breaks.size();) {
    const LineBreak& lineBreak = breaks[i];
    if (lineBreak.position <= lineStart) {
      ++i;
      continue;
    }
    if (fits(lineStart, lineBreak.position)) {
      lastFit = lineBreak.position;
      if (lineBreak.mandatory || lineBreak.position == text_.length()) {
        emitLine(lineStart, lastFit);
        lineStart = lastFit;
        lastFit = -1;
      }
      ++i;
      continue;
    }
    // Nothing since the line's start has fitted, so a piece wider than the line is split between
    // clusters.
    if (lastFit < 0) lastFit = lastFittingCluster(lineStart, lineBreak.position);
    emitLine(lineStart, lastFit);
    lineStart = lastFit;
    lastFit = -1;
  }
}

void ParagraphLayouter::emitLine(std::int32_t begin, std::int32_t end) {
  const std::int32_t shown = visibleEnd(begin, end);
  LaidOutLine line;
  line.top = std::int32_t(layout_.lines.size()) * (request_.cellHeight + request_.lineSpacing);
  line.begin = text_.byteOffsets[std::size_t(begin)];
  line.end = text_.byteOffsets[std::size_t(end)];
  std::int64_t pen = 0;
  // ICU takes no empty range for a line, so a line of spaces alone goes this way too.
  if (!hasRightToLeft_ || !bidi_ || shown == begin) {
    placeRun(line, begin, shown, false, pen);
  } else {
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setLine(bidi_, begin, shown, lineBidi_, &status);
    const std::int32_t runs = U_SUCCESS(status) ? ubidi_countRuns(lineBidi_, &status) : 0;
    for (std::int32_t r = 0; r < runs; ++r) {
      std::int32_t runStart = 0, runLength = 0;
      const UBiDiDirection direction = ubidi_getVisualRun(lineBidi_, r, &runStart, &runLength);
      // Runs come in visual order from the left, with offsets relative to the line, hence the
      // added begin.
      placeRun(line, begin + runStart, begin + runStart + runLength, direction == UBIDI_RTL, pen);
    }
  }
  line.width = coveringPixels(pen);
  if (layout_.rightToLeft) {
    line.left = request_.lineWidth - line.width;
    for (PositionedGlyph& glyph : line.glyphs) glyph.x += line.left;
  }
  for (std::int32_t unit = begin; unit < end; ++unit) {
    const std::uint32_t cluster = clusterOfUnit_[std::size_t(unit)];
    if (clusterBoundaries_[cluster] == unit) {
      // Records where a cluster starts as if all lines were one, in logical order: 20 pixels into
      // the second line, after a first of 100, gives 120. Clusters in the trailing spaces get the
      // line's visible end.
      layout_.clusterStarts[cluster] = roundedPixels(typedWidth_ + advanceBetween(begin, std::min(unit, shown)));
    }
  }
  typedWidth_ += advanceBetween(begin, shown);
  layout_.width = std::max(layout_.width, line.width);
  layout_.lines.push_back(std::move(line));
}

void ParagraphLayouter::placeRun(LaidOutLine& line, std::int32_t begin, std::int32_t end, bool rightToLeft,
                                 std::int64_t& pen) const {
  const auto overlaps = [&](const Item& item) { return item.begin < end && item.end > begin; };
  // The shaper has already put the glyphs inside an item in visual order, so only the order of the
  // items is reversed.
  if (rightToLeft) {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
      if (overlaps(*item)) placeItem(line, *item, begin, end, pen);
    }
    return;
  }
  for (const Item& item : items_) {
    if (overlaps(item)) placeItem(line, item, begin, end, pen);
  }
}

void ParagraphLayouter::placeItem(LaidOutLine& line, const Item& item, std::int32_t begin, std::int32_t end,
                                  std::int64_t& pen) const {
  FontFace* face = faces_[item.font];
  for (const ShapedGlyph& glyph : item.glyphs) {
    // An item can stretch over several lines or runs; each takes just its own glyphs.
    if (std::int32_t(glyph.cluster) < begin || std::int32_t(glyph.cluster) >= end) continue;
    // A smaller font is lowered to share the baseline: with baseline_ 20 and an ascent of 16, its
    // cell starts 4 pixels below the line's top. HarfBuzz offsets point up and rows count down,
    // hence the subtraction.
    line.glyphs.push_back({face, glyph.glyphIndex, roundedPixels(pen + glyph.xOffset),
                           line.top + baseline_ - face->ascent() - roundedPixels(glyph.yOffset),
                           clusterOfUnit_[glyph.cluster]});
    // The pen itself is never rounded, so rounding errors don't add up along the line.
    pen += glyph.xAdvance;
  }
}

TextLayout layoutParagraph(std::string_view utf8, const LayoutRequest& request) {
  return ParagraphLayouter(utf8, request).layOut();
}

}  // namespace vex
