#include "authoring/storyboard/overview_svg.h"

#include "authoring/storyboard/html_text.h"

#include <algorithm>
#include <map>

namespace vex {
namespace {

constexpr int kMargin = 20;
constexpr int kBlockWidth = 200;
constexpr int kTextInset = 8;
constexpr int kLineHeight = 15;
constexpr int kBlockPadding = 9;
constexpr int kRowGap = 16;
// Room right of a column for the arrows bending within it and their captions.
constexpr int kColumnGap = 90;
// The widths the 12-pixel font takes, near enough to wrap by.
constexpr int kNarrowCharWidth = 7;
constexpr int kWideCharWidth = 12;

// A block's or ending's box.
struct Box {
  int x;
  int y;
  int width;
  int height;
  std::vector<std::string> lines;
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

// The width a UTF-8 text takes in the overview's font.
int textWidth(std::string_view utf8) {
  int width = 0;
  for (const char c : utf8) {
    const auto byte = std::uint8_t(c);
    if (byte < 0x80) width += kNarrowCharWidth;
    else if ((byte & 0xC0) == 0xC0) width += kWideCharWidth;
  }
  return width;
}

// The text in lines of at most `width` pixels, broken at spaces only, so
// that no name and no place ("start.txt:445") is ever cut; a word wider
// than that has a line of its own.
std::vector<std::string> wrapped(std::string_view utf8, int width) {
  std::vector<std::string> lines(1);
  for (std::size_t at = 0; at <= utf8.size();) {
    const std::size_t space = std::min(utf8.find(' ', at), utf8.size());
    const std::string_view word = utf8.substr(at, space - at);
    std::string& line = lines.back();
    if (!line.empty() && textWidth(line) + kNarrowCharWidth + textWidth(word) > width) {
      lines.emplace_back(word);
    } else {
      line += (line.empty() ? "" : " ") + std::string(word);
    }
    at = space + 1;
  }
  return lines;
}

Box boxFor(std::string_view name) {
  std::vector<std::string> lines = wrapped(name, kBlockWidth - 2 * kTextInset);
  int width = kBlockWidth;
  for (const std::string& line : lines) width = std::max(width, textWidth(line) + 2 * kTextInset);
  const int height = 2 * kBlockPadding + int(lines.size()) * kLineHeight - 4;
  return {0, 0, width, height, std::move(lines)};
}

// One column per script, its blocks from top to bottom in script order and
// its endings below them; a column as wide as its widest box.
struct Layout {
  std::vector<Box> blocks;
  std::vector<Box> endings;
  int width = 0;
  int height = 0;
};

Layout layOut(const ScriptGraph& graph) {
  Layout layout;
  std::map<std::uint16_t, std::vector<Box*>> columns;
  for (const GraphBlock& block : graph.blocks) layout.blocks.push_back(boxFor(block.name));
  for (const GraphEnding& ending : graph.endings) layout.endings.push_back(boxFor(ending.name));
  for (std::size_t k = 0; k < graph.blocks.size(); ++k) columns[graph.blocks[k].place.script].push_back(&layout.blocks[k]);
  for (std::size_t k = 0; k < graph.endings.size(); ++k)
    columns[graph.blocks[graph.endings[k].from].place.script].push_back(&layout.endings[k]);
  int x = kMargin;
  for (auto& [script, boxes] : columns) {
    int y = kMargin;
    int columnWidth = 0;
    for (Box* box : boxes) {
      box->x = x;
      box->y = y;
      y += box->height + kRowGap;
      columnWidth = std::max(columnWidth, box->width);
    }
    x += columnWidth + kColumnGap;
    layout.height = std::max(layout.height, y + kMargin);
  }
  layout.width = std::max(x, 2 * kMargin);
  return layout;
}

std::string number(int value) { return std::to_string(value); }

int middleY(const Box& box) { return box.y + box.height / 2; }

// Within a column the arrow bends out to the right; between columns it runs
// from the right edge of one box to the left edge of the other.
std::string edgePath(const Box& from, const Box& to) {
  const int fromY = middleY(from);
  const int toY = middleY(to);
  if (from.x == to.x) {
    const int fromRight = from.x + from.width;
    const int toRight = to.x + to.width;
    const int bend = std::max(fromRight, toRight) + 16 + std::min(40, std::abs(toY - fromY) / 8);
    return "M" + number(fromRight) + " " + number(fromY) + " C" + number(bend) + " " + number(fromY) + " " +
           number(bend) + " " + number(toY) + " " + number(toRight) + " " + number(toY);
  }
  const bool rightwards = to.x > from.x;
  const int startX = rightwards ? from.x + from.width : from.x;
  const int endX = rightwards ? to.x : to.x + to.width;
  return "M" + number(startX) + " " + number(fromY) + " L" + number(endX) + " " + number(toY);
}

std::string arrow(std::string_view kind, const Box& from, const Box& to, const std::string& caption) {
  std::string svg = "<path class=\"edge " + std::string(kind) + "\" d=\"" + edgePath(from, to) +
                    "\" marker-end=\"url(#arrow)\">";
  if (!caption.empty()) svg += "<title>" + escapeHtml(caption) + "</title>";
  svg += "</path>\n";
  if (caption.empty()) return svg;
  // Beside the arrow, on a halo that keeps other arrows from crossing it.
  const int x = std::max(from.x + from.width, to.x + to.width) + 4;
  const int y = (middleY(from) + middleY(to)) / 2 + 4;
  return svg + "<text class=\"caption\" x=\"" + number(x) + "\" y=\"" + number(y) + "\">" + escapeHtml(caption) +
         "</text>\n";
}

std::string box(std::string_view kind, const Box& at, const std::string& title) {
  std::string svg = "<g class=\"block " + std::string(kind) + "\"><title>" + escapeHtml(title) + "</title><rect x=\"" +
                    number(at.x) + "\" y=\"" + number(at.y) + "\" width=\"" + number(at.width) + "\" height=\"" +
                    number(at.height) + "\" rx=\"4\"/><text x=\"" + number(at.x + kTextInset) + "\" y=\"" +
                    number(at.y + kBlockPadding + 9) + "\">";
  for (std::size_t line = 0; line < at.lines.size(); ++line) {
    svg += "<tspan x=\"" + number(at.x + kTextInset) + "\"" + (line ? " dy=\"" + number(kLineHeight) + "\"" : "") +
           ">" + escapeHtml(at.lines[line]) + "</tspan>";
  }
  return svg + "</text></g>";
}

std::string linked(const std::optional<std::string>& id, const std::string& inner) {
  return id ? "<a href=\"#" + *id + "\">" + inner + "</a>\n" : inner + "\n";
}

}  // namespace

std::string drawOverviewSvg(const ScriptGraph& graph,
                            const std::function<std::optional<std::string>(std::size_t block)>& pageOfBlock,
                            const std::function<std::string(std::size_t ending)>& sectionOfEnding) {
  const Layout layout = layOut(graph);
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"overview\" width=\"" + number(layout.width) + "\" height=\"" +
      number(layout.height) + "\" viewBox=\"0 0 " + number(layout.width) + " " + number(layout.height) +
      "\" role=\"img\" aria-label=\"Scripts, labels, choices and endings\">\n"
      "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" "
      "markerHeight=\"7\" orient=\"auto-start-reverse\"><path d=\"M0 0 L10 5 L0 10 z\"/></marker></defs>\n";
  for (const GraphEdge& edge : graph.edges)
    svg += arrow(edgeClass(edge.kind), layout.blocks[edge.from], layout.blocks[edge.to], edge.caption);
  for (std::size_t k = 0; k < graph.endings.size(); ++k)
    svg += arrow("ends", layout.blocks[graph.endings[k].from], layout.endings[k], "");
  for (std::size_t k = 0; k < graph.blocks.size(); ++k) {
    const GraphBlock& block = graph.blocks[k];
    svg += linked(pageOfBlock(k), box(blockClass(block.kind), layout.blocks[k], block.name));
  }
  for (std::size_t k = 0; k < graph.endings.size(); ++k)
    svg += linked(sectionOfEnding(graph.endings[k].ending), box("ending", layout.endings[k], graph.endings[k].name));
  return svg + "</svg>\n";
}

}  // namespace vex
