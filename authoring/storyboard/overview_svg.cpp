#include "authoring/storyboard/overview_svg.h"

#include "authoring/storyboard/html_text.h"

#include <algorithm>
#include <map>

namespace vex {
namespace {

constexpr int kMargin = 20;
constexpr int kColumnWidth = 260;
constexpr int kBlockWidth = 200;
constexpr int kBlockHeight = 28;
constexpr int kRowHeight = 44;
// Longest name drawn in a block and longest caption beside an arrow, in
// characters; the whole text is the tooltip.
constexpr std::size_t kShownNameLength = 22;
constexpr std::size_t kShownCaptionLength = 6;

struct Position {
  int x;
  int y;
};

std::string_view blockClass(GraphBlock::Kind kind) {
  switch (kind) {
    case GraphBlock::Kind::ScriptStart:
      return "script";
    case GraphBlock::Kind::Choice:
      return "choice";
    case GraphBlock::Kind::Label:
      break;
  }
  return "label";
}

std::string_view edgeClass(GraphEdge::Kind kind) {
  switch (kind) {
    case GraphEdge::Kind::FallThrough:
      return "next";
    case GraphEdge::Kind::ChoiceItem:
      return "item";
    case GraphEdge::Kind::LoadScript:
      return "load";
    case GraphEdge::Kind::Jump:
      break;
  }
  return "jump";
}

// The first characters of a UTF-8 text, cut at a character boundary.
std::string shortened(std::string_view utf8, std::size_t length) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    if ((std::uint8_t(utf8[at]) & 0xC0) == 0x80) continue;
    if (characters++ == length) return std::string(utf8.substr(0, at)) + "…";
  }
  return std::string(utf8);
}

std::vector<Position> layOut(const ScriptGraph& graph) {
  std::vector<Position> positions;
  std::map<std::uint16_t, int> columnOf;
  std::map<std::uint16_t, int> rowsIn;
  for (const GraphBlock& block : graph.blocks) {
    const int column = columnOf.try_emplace(block.place.script, int(columnOf.size())).first->second;
    const int row = rowsIn[block.place.script]++;
    positions.push_back({kMargin + column * kColumnWidth, kMargin + row * kRowHeight});
  }
  return positions;
}

std::string number(int value) { return std::to_string(value); }

// Within a column the arrow bends out to the right; between columns it runs
// from the right edge of one block to the left edge of the other.
std::string edgePath(const Position& from, const Position& to) {
  const int fromY = from.y + kBlockHeight / 2;
  const int toY = to.y + kBlockHeight / 2;
  if (from.x == to.x) {
    const int right = from.x + kBlockWidth;
    const int bend = right + 16 + std::min(40, std::abs(toY - fromY) / 8);
    return "M" + number(right) + " " + number(fromY) + " C" + number(bend) + " " + number(fromY) + " " + number(bend) +
           " " + number(toY) + " " + number(right) + " " + number(toY);
  }
  const bool rightwards = to.x > from.x;
  const int startX = rightwards ? from.x + kBlockWidth : from.x;
  const int endX = rightwards ? to.x : to.x + kBlockWidth;
  return "M" + number(startX) + " " + number(fromY) + " L" + number(endX) + " " + number(toY);
}

}  // namespace

std::string drawOverviewSvg(const ScriptGraph& graph,
                            const std::function<std::optional<std::string>(std::size_t block)>& pageOfBlock) {
  const std::vector<Position> positions = layOut(graph);
  int width = kMargin;
  int height = kMargin;
  for (const Position& position : positions) {
    width = std::max(width, position.x + kColumnWidth + kMargin);
    height = std::max(height, position.y + kRowHeight + kMargin);
  }
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"overview\" width=\"" + number(width) + "\" height=\"" +
      number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) +
      "\" role=\"img\" aria-label=\"Scripts, labels and choices\">\n"
      "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" "
      "markerHeight=\"7\" orient=\"auto-start-reverse\"><path d=\"M0 0 L10 5 L0 10 z\"/></marker></defs>\n";
  for (const GraphEdge& edge : graph.edges) {
    const Position& from = positions[edge.from];
    const Position& to = positions[edge.to];
    svg += "<path class=\"edge " + std::string(edgeClass(edge.kind)) + "\" d=\"" + edgePath(from, to) +
           "\" marker-end=\"url(#arrow)\">";
    if (!edge.caption.empty()) svg += "<title>" + escapeHtml(edge.caption) + "</title>";
    svg += "</path>\n";
    if (!edge.caption.empty()) {
      const int x = (from.x + to.x) / 2 + kBlockWidth + 4;
      const int y = (from.y + to.y) / 2 + kBlockHeight / 2;
      svg += "<text class=\"caption\" x=\"" + number(x) + "\" y=\"" + number(y) + "\">" +
             escapeHtml(shortened(edge.caption, kShownCaptionLength)) + "</text>\n";
    }
  }
  for (std::size_t k = 0; k < graph.blocks.size(); ++k) {
    const GraphBlock& block = graph.blocks[k];
    const Position& at = positions[k];
    const std::optional<std::string> page = pageOfBlock(k);
    if (page) svg += "<a href=\"#" + *page + "\">";
    svg += "<g class=\"block " + std::string(blockClass(block.kind)) + "\"><title>" + escapeHtml(block.name) +
           "</title><rect x=\"" + number(at.x) + "\" y=\"" + number(at.y) + "\" width=\"" + number(kBlockWidth) +
           "\" height=\"" + number(kBlockHeight) + "\" rx=\"4\"/><text x=\"" + number(at.x + 8) + "\" y=\"" +
           number(at.y + 19) + "\">" + escapeHtml(shortened(block.name, kShownNameLength)) + "</text></g>";
    if (page) svg += "</a>";
    svg += "\n";
  }
  return svg + "</svg>\n";
}

}  // namespace vex
