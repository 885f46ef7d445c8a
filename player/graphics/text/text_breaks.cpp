/*
 * Finds line-break and grapheme-cluster positions in UTF-16 text by walking ICU break iterators.
 * Opening an iterator is kept apart from using it: line iterators are opened at the first request
 * for a locale and cached, the cluster iterator in the constructor. A call points the kept
 * iterator at its text and then steps through it, so two walks on one iterator must not overlap.
 * When an iterator cannot be had, both queries still return a usable answer.
 */
#include "player/graphics/text/text_breaks.h"

#include <unicode/ubrk.h>

namespace vex {

namespace {

// Japanese text is broken by the strict rules, which keep small kana and
// the prolonged sound mark off a line's start as the seed's kinsoku does.
std::string lineLocaleOf(const std::string& icuLocale) {
  // The underscore keeps out longer codes that merely begin with "ja"; "ja_JP" becomes
  // "ja_JP@lb=strict".
  if (icuLocale == "ja" || icuLocale.rfind("ja_", 0) == 0) return icuLocale + "@lb=strict";
  return icuLocale;
}

// Points the iterator at the text, which it reads in place.
bool setText(UBreakIterator* iterator, std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // The iterator still points at the caller's text after the query returns, so a new walk must set
  // its own text first.
  ubrk_setText(iterator, text.data(), std::int32_t(text.size()), &status);
  return U_SUCCESS(status);
}

}  // namespace

void TextBreaks::IteratorCloser::operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }

TextBreaks& TextBreaks::instance() {
  static TextBreaks breaks;
  return breaks;
}

TextBreaks::TextBreaks() {
  UErrorCode status = U_ZERO_ERROR;
  clusterIterator_.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
  if (U_FAILURE(status)) clusterIterator_.reset();
}

TextBreaks::~TextBreaks() = default;

UBreakIterator* TextBreaks::lineIterator(const std::string& icuLocale) {
  auto found = lineIterators_.find(icuLocale);
  if (found != lineIterators_.end()) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  Iterator iterator(ubrk_open(UBRK_LINE, lineLocaleOf(icuLocale).c_str(), nullptr, 0, &status));
  if (U_FAILURE(status)) iterator.reset();
  // A failed open is stored as null too, so it is not tried again for that locale. The returned
  // pointer stays owned by the map.
  return lineIterators_.emplace(icuLocale, std::move(iterator)).first->second.get();
}

std::vector<LineBreak> TextBreaks::lineBreaks(std::u16string_view text, const std::string& icuLocale) {
  const auto length = std::int32_t(text.size());
  UBreakIterator* iterator = lineIterator(icuLocale);
  // Without an iterator the whole text becomes one piece that may end only at its end.
  if (!iterator || text.empty() || !setText(iterator, text)) return {{length, false}};
  std::vector<LineBreak> breaks;
  for (std::int32_t position = ubrk_next(iterator); position != UBRK_DONE; position = ubrk_next(iterator)) {
    const std::int32_t status = ubrk_getRuleStatus(iterator);
    const bool hard = status >= UBRK_LINE_HARD && status < UBRK_LINE_HARD_LIMIT;
    // The text's end is reported as not mandatory even after a line feed: "a\nb" gives 2
    // (mandatory) and 3, while "a\n" gives just 2, not mandatory.
    breaks.push_back({position, hard && position < length});
  }
  return breaks;
}

std::vector<std::int32_t> TextBreaks::clusterBoundaries(std::u16string_view text) {
  // ubrk_next first reports a boundary after the start, so 0 is put in by hand.
  std::vector<std::int32_t> boundaries{0};
  if (text.empty()) return boundaries;
  if (!clusterIterator_ || !setText(clusterIterator_.get(), text)) {
    // Without ICU's data every unit stands alone.
    for (std::int32_t i = 1; i <= std::int32_t(text.size()); ++i) boundaries.push_back(i);
    return boundaries;
  }
  for (std::int32_t position = ubrk_next(clusterIterator_.get()); position != UBRK_DONE;
       position = ubrk_next(clusterIterator_.get())) {
    boundaries.push_back(position);
  }
  return boundaries;
}

}  // namespace vex
