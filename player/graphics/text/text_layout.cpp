/*
 * Fills a layout request from a text style, and turns elapsed typing steps into a count of visible
 * clusters.
 */
#include "player/graphics/text/text_layout.h"

#include "player/graphics/glyphs/text_style.h"

#include <algorithm>

namespace vex {

LayoutRequest LayoutRequest::forStyle(const TextStyle& style, std::string_view language, std::int32_t lineWidth) {
  LayoutRequest request;
  request.language = std::string(language);
  request.lineWidth = lineWidth;
  request.cellHeight = style.height;
  request.lineSpacing = style.lineSpacing;
  return request;
}

std::size_t clustersTypedAfter(const TextLayout& layout, std::int64_t characterSteps) {
  if (characterSteps <= 0) return 0;
  const std::int64_t pen = characterSteps * layout.cellHeight;
  // Counts the starts that lie before the pen, which relies on clusterStarts ascending. With cells
  // of 24, 3 steps reach 72: starts 0, 30, 60, 72 give 3.
  return std::size_t(std::lower_bound(layout.clusterStarts.begin(), layout.clusterStarts.end(), pen,
                                      [](std::int32_t start, std::int64_t limit) { return start < limit; }) -
                     layout.clusterStarts.begin());
}

}  // namespace vex
