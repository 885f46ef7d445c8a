/*
 * Lays out the page's whole text anew after each change and answers from that layout which lines
 * fit, how far typing has come and where the text ends. Two units run side by side: line starts
 * are byte offsets into the text, while typing progress counts clusters. Both belong to the
 * current layout, so dropping the text in front also puts typing back to zero.
 */
#include "player/message/translated_page.h"

#include <algorithm>
#include <optional>

namespace vex {
namespace {

// The first cluster of the line, or nullopt for a line that draws nothing.
std::optional<std::uint32_t> firstCluster(const LaidOutLine& line) {
  if (line.glyphs.empty()) return std::nullopt;
  // The smallest cluster is searched for, so the glyphs need not be stored in text order.
  const auto first = std::min_element(line.glyphs.begin(), line.glyphs.end(), [](const auto& a, const auto& b) {
    return a.cluster < b.cluster;
  });
  return first->cluster;
}

}  // namespace

void TranslatedPage::setLayout(LayoutRequest request, std::size_t lines) {
  request_ = std::move(request);
  pageLines_ = std::max<std::size_t>(lines, 1);
  layOut();
}

void TranslatedPage::clear() {
  text_.clear();
  typed_ = 0;
  layOut();
}

bool TranslatedPage::append(std::string_view utf8) {
  const TextLayout before = std::move(layout_);
  text_ += utf8;
  layOut();
  // Every line with a typed cluster must keep its place and its text.
  for (std::size_t k = 0; k < before.lines.size(); ++k) {
    const auto first = firstCluster(before.lines[k]);
    // Lines not yet typed may move freely, since nothing of them is on the screen.
    if (!first || *first >= typed_) continue;
    if (k >= layout_.lines.size()) return false;
    const LaidOutLine& old = before.lines[k];
    const LaidOutLine& now = layout_.lines[k];
    // More glyphs are fine, as the new text may lengthen the last line; fewer mean that a word
    // went down to the next line.
    if (old.begin != now.begin || old.glyphs.size() > now.glyphs.size()) return false;
  }
  return true;
}

std::size_t TranslatedPage::firstHiddenLine() const { return std::min(pageLines_, layout_.lines.size()); }

std::size_t TranslatedPage::fittingClusters() const {
  for (std::size_t k = firstHiddenLine(); k < layout_.lines.size(); ++k) {
    if (const auto first = firstCluster(layout_.lines[k])) return *first;
  }
  return clusterCount();
}

std::optional<std::size_t> TranslatedPage::hiddenFrom() const {
  const std::size_t hidden = firstHiddenLine();
  if (hidden == layout_.lines.size()) return std::nullopt;
  return layout_.lines[hidden].begin;
}

void TranslatedPage::continueOnFreshPage() {
  const auto from = hiddenFrom();
  if (!from) return;
  text_.erase(0, *from);
  typed_ = 0;
  layOut();
}

std::size_t TranslatedPage::typedAfterSteps(std::size_t from, std::int64_t steps) const {
  const auto& starts = layout_.clusterStarts;
  // The bounds check must come before starts[from]; at the end everything counts as typed.
  if (from >= starts.size()) return starts.size();
  const std::int64_t pen = std::int64_t(starts[from]) + steps * layout_.cellHeight;
  // Counts the clusters that start before the pen. With starts 0, 10, 30, 50 and a cell height of
  // 20, one step from cluster 1 puts the pen at 30 and gives 2.
  return std::size_t(std::lower_bound(starts.begin() + std::ptrdiff_t(from), starts.end(), pen,
                                      [](std::int32_t start, std::int64_t limit) { return start < limit; }) -
                     starts.begin());
}

bool TranslatedPage::endsWithLineFeed() const { return !text_.empty() && text_.back() == '\n'; }

std::int32_t TranslatedPage::endX() const {
  // A right-to-left line begins at the right edge, so its text goes on from there.
  if (layout_.lines.empty() || endsWithLineFeed()) return layout_.rightToLeft ? request_.lineWidth : 0;
  const LaidOutLine& line = layout_.lines.back();
  return layout_.rightToLeft ? line.left : line.left + line.width;
}

std::int32_t TranslatedPage::endY() const {
  if (layout_.lines.empty()) return 0;
  // The line a line feed ends holds it; the text goes on below.
  const std::int32_t below = endsWithLineFeed() ? request_.cellHeight + request_.lineSpacing : 0;
  return layout_.lines.back().top + below;
}

void TranslatedPage::layOut() { layout_ = layoutParagraph(text_, request_); }

}  // namespace vex
