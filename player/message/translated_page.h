#pragma once

// The text of the message window's page while a translation plays: the
// translations of the page's messages and its line breaks, one UTF-8
// paragraph laid out by the text engine (proportional glyphs, line breaks
// where the language allows them, right to left where it runs so), and how
// many of its grapheme clusters have been typed out.  A page holds as many
// lines as the window; what comes after goes on on a fresh page, which
// starts with the first line that did not fit.  The script's own page (its
// text, its read flags, where it starts) is not touched by any of this.

#include "player/graphics/text/text_layout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

class TranslatedPage {
 public:
  // Lines are laid out for `request`; at most `lines` of them make a page.
  void setLayout(LayoutRequest request, std::size_t lines);

  // The script's new page: no text.
  void clear();
  // A message's text (or a line feed) goes on the page.  True when the lines
  // typed already stay as they were; false when the new text moved them (a
  // word went on past a message's end), so they must be drawn again.
  bool append(std::string_view utf8);

  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }
  const TextLayout& layout() const { return layout_; }
  std::size_t clusterCount() const { return layout_.clusterCount(); }
  // The clusters on the lines that fit the page.
  std::size_t fittingClusters() const;
  bool overflows() const { return fittingClusters() < clusterCount(); }
  // Where in text() the first line that does not fit the page starts;
  // nullopt when all fit.
  std::optional<std::size_t> hiddenFrom() const;
  // The lines that did not fit start a fresh page, nothing of it typed.
  void continueOnFreshPage();

  std::size_t typed() const { return typed_; }
  void setTyped(std::size_t clusters) { typed_ = clusters; }
  // The clusters typed after `steps` ticks from cluster `from`: the typing
  // pen moves a cell height a tick, as it does over Japanese.
  std::size_t typedAfterSteps(std::size_t from, std::int64_t steps) const;

  // Where the text goes on on the page (relative to its top-left corner):
  // the end of the last line, or after a line feed the start of the next.
  std::int32_t endX() const;
  std::int32_t endY() const;

 private:
  void layOut();
  bool endsWithLineFeed() const;
  // The first line that does not fit; lines.size() when all fit.
  std::size_t firstHiddenLine() const;

  LayoutRequest request_;
  std::size_t pageLines_ = 1;
  std::string text_;
  TextLayout layout_;
  std::size_t typed_ = 0;
};

}  // namespace vex
