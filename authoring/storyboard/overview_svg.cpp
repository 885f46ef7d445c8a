/*
 * Turns a script graph into one SVG string. OverviewDrawing first sizes a box for each block,
 * ending and choice caption by estimated text width, then hands the sizes and the links between
 * them to layOutOverview and copies the coordinates back. drawOverviewSvg prints that finished
 * drawing: arrows, captions, then the boxes wrapped in links. The parts are tied together by index
 * alone: a box and its layout node share one number, and so do a link, its CSS class and its path,
 * so these vectors must grow in step.
 */
#include "authoring/storyboard/overview_svg.h"

#include "authoring/storyboard/html_text.h"
#include "authoring/storyboard/overview_layout.h"

#include <algorithm>
#include <map>

namespace vex {
namespace {

// Boxes grow past this only for a word too wide to wrap: 200 less two insets of 8 leaves 184
// pixels, or 26 narrow characters (182).
constexpr int kBlockWidth = 200;
constexpr int kTextInset = 8;
constexpr int kLineHeight = 15;
constexpr int kBlockPadding = 9;
// A choice item's caption wraps at this width.
constexpr int kCaptionWidth = 150;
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

// The names are CSS classes that the storyboard's stylesheet selects on, so a change here needs
// the same change there. Label leaves the switch and shares the final return.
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

// The stylesheet has rules for "next", "item" and "load"; "jump" has none of its own and takes the
// plain edge style.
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
    // Where char is signed, a byte from 0x80 up would be negative and pass the ASCII test below,
    // so it is made unsigned first.
    const auto byte = std::uint8_t(c);
    // Only the first byte of a character counts: ASCII adds 7, a lead byte (top bits 11) adds 12,
    // and a continuation byte (top bits 10) adds nothing. "a" followed by one kanji of three bytes
    // gives 7 + 12 = 19.
    if (byte < 0x80) width += kNarrowCharWidth;
    else if ((byte & 0xC0) == 0xC0) width += kWideCharWidth;
  }
  return width;
}

// The text in lines of at most `width` pixels, broken at spaces only, so
// that no name and no place ("start.txt:445") is ever cut; a word wider
// than that has a line of its own.
std::vector<std::string> wrapped(std::string_view utf8, int width) {
  // Starting with one empty line keeps lines.back() valid and gives an empty text one line, so its
  // box still has a height.
  std::vector<std::string> lines(1);
  // The bound is inclusive so that an empty text runs once; after the last word `at` becomes size
  // + 1 and ends the loop.
  for (std::size_t at = 0; at <= utf8.size();) {
    const std::size_t space = std::min(utf8.find(' ', at), utf8.size());
    const std::string_view word = utf8.substr(at, space - at);
    std::string& line = lines.back();
    // With 184 pixels to fill, a line of 20 narrow characters (140) takes a space and a word of 5
    // (7 + 35, 182 in all), while a word of 6 makes 189 and starts a new line. The test for an
    // empty line keeps an overlong first word from leaving a blank line above it.
    if (!line.empty() && textWidth(line) + kNarrowCharWidth + textWidth(word) > width) {
      lines.emplace_back(word);
    } else {
      line += (line.empty() ? "" : " ") + std::string(word);
    }
    at = space + 1;
  }
  return lines;
}

// The insets taken off before wrapping are added back to the width, so wrapped lines stay within
// `wrapWidth` and only an unbreakable word exceeds it. One line makes a box 18 + 15 - 4 = 29 high,
// two make 44. The position stays 0, 0 until OverviewDrawing::place fills it in.
Box boxFor(std::string_view name, int wrapWidth, int minimumWidth) {
  std::vector<std::string> lines = wrapped(name, wrapWidth - 2 * kTextInset);
  int width = minimumWidth;
  for (const std::string& line : lines) width = std::max(width, textWidth(line) + 2 * kTextInset);
  const int height = 2 * kBlockPadding + int(lines.size()) * kLineHeight - 4;
  return {0, 0, width, height, std::move(lines)};
}

std::string number(int value) { return std::to_string(value); }

// What the overview shows: a box for every block and ending, and a caption
// of its own for every choice item, so that dot routes arrows around the
// captions as around the boxes; and the arrows between them.
class OverviewDrawing {
 public:
  // Blocks go in first, then endings, so that an edge's block indexes serve unchanged as box
  // indexes and endingBox needs only an offset. With 5 blocks and 2 endings, the first caption
  // becomes box 7.
  explicit OverviewDrawing(const ScriptGraph& graph) : graph_(graph) {
    for (const GraphBlock& block : graph.blocks) add(boxFor(block.name, kBlockWidth, kBlockWidth));
    for (const GraphEnding& ending : graph.endings) add(boxFor(ending.name, kBlockWidth, kBlockWidth));
    for (std::size_t k = 0; k < graph.edges.size(); ++k) {
      const GraphEdge& edge = graph.edges[k];
      if (edge.caption.empty()) {
        link(edge.from, edge.to, edgeClass(edge.kind), true);
        continue;
      }
      // Read before add(), while the size is still the index the caption's box is about to get.
      captionOfEdge_[k] = boxes_.size();
      add(boxFor(edge.caption, kCaptionWidth, 0));
      // The way to the caption has no arrowhead; the marker belongs to the second half, which ends
      // at the target block.
      link(edge.from, boxes_.size() - 1, edgeClass(edge.kind), false);
      link(boxes_.size() - 1, edge.to, edgeClass(edge.kind), true);
    }
    for (std::size_t k = 0; k < graph.endings.size(); ++k) link(graph.endings[k].from, endingBox(k), "ends", true);
    // Must come last, since the layout needs the complete lists of boxes and links.
    place(layOutOverview(nodes_, links_, kOverviewWidth));
  }

  int width() const { return width_; }
  int height() const { return height_; }
  const Box& blockBox(std::size_t block) const { return boxes_[block]; }
  const Box& endingBoxOf(std::size_t ending) const { return boxes_[endingBox(ending)]; }

  // The marker refers to the id "arrow", which drawOverviewSvg defines in the same SVG.
  std::string arrows() const {
    std::string svg;
    for (std::size_t k = 0; k < links_.size(); ++k) {
      svg += "<path class=\"edge " + std::string(linkClasses_[k]) + "\" d=\"" + paths_[k] + "\"" +
             (links_[k].arrowhead ? " marker-end=\"url(#arrow)\"" : "") + "/>\n";
    }
    return svg;
  }

  std::string captions() const {
    std::string svg;
    for (const auto& [edge, box] : captionOfEdge_) {
      const Box& at = boxes_[box];
      // The title element holds the caption unwrapped, which browsers show as a tooltip. An SVG
      // text's y is its baseline, hence the 7 pixels added below the padding.
      svg += "<text class=\"caption\" x=\"" + number(at.x + kTextInset) + "\" y=\"" + number(at.y + kBlockPadding + 7) +
             "\"><title>" + escapeHtml(graph_.edges[edge].caption) + "</title>" + tspans(at) + "</text>\n";
    }
    return svg;
  }

  // Each line restates x, because a tspan would otherwise go on where the one before it ended. The
  // first line sits on the text element's own y; later ones step down by kLineHeight. It is static
  // so that box(), outside the class, can use it too.
  static std::string tspans(const Box& at) {
    std::string svg;
    for (std::size_t line = 0; line < at.lines.size(); ++line) {
      svg += "<tspan x=\"" + number(at.x + kTextInset) + "\"" + (line ? " dy=\"" + number(kLineHeight) + "\"" : "") +
             ">" + escapeHtml(at.lines[line]) + "</tspan>";
    }
    return svg;
  }

 private:
  std::size_t endingBox(std::size_t ending) const { return graph_.blocks.size() + ending; }

  void add(Box box) {
    nodes_.push_back({box.width, box.height});
    boxes_.push_back(std::move(box));
  }

  void link(std::size_t from, std::size_t to, std::string_view kind, bool arrowhead) {
    links_.push_back({from, to, arrowhead});
    linkClasses_.push_back(kind);
  }

  // Relies on the layout giving one position for each node, in the order in which add() was
  // called.
  void place(OverviewLayout layout) {
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
      boxes_[k].x = layout.nodes[k].x;
      boxes_[k].y = layout.nodes[k].y;
    }
    paths_ = std::move(layout.paths);
    width_ = layout.width;
    height_ = layout.height;
  }

  // Held by reference, so the graph must outlive the drawing.
  const ScriptGraph& graph_;
  std::vector<Box> boxes_;  // the blocks, the endings, then the captions
  std::vector<LayoutNode> nodes_;
  std::vector<LayoutLink> links_;
  // Views of string literals, which stay valid for the whole run.
  std::vector<std::string_view> linkClasses_;
  // From an edge's index to its caption's box; edges without a caption have no entry.
  std::map<std::size_t, std::size_t> captionOfEdge_;
  std::vector<std::string> paths_;
  int width_ = 0;
  int height_ = 0;
};

std::string box(std::string_view kind, const Box& at, const std::string& title) {
  return "<g class=\"block " + std::string(kind) + "\"><title>" + escapeHtml(title) + "</title><rect x=\"" +
         number(at.x) + "\" y=\"" + number(at.y) + "\" width=\"" + number(at.width) + "\" height=\"" +
         number(at.height) + "\" rx=\"4\"/><text x=\"" + number(at.x + kTextInset) + "\" y=\"" +
         number(at.y + kBlockPadding + 9) + "\">" + OverviewDrawing::tspans(at) + "</text></g>";
}

// The id goes into the attribute unescaped, so it must hold no characters that need escaping.
std::string linked(const std::optional<std::string>& id, const std::string& inner) {
  return id ? "<a href=\"#" + *id + "\">" + inner + "</a>\n" : inner + "\n";
}

}  // namespace

std::string drawOverviewSvg(const ScriptGraph& graph,
                            const std::function<std::optional<std::string>(std::size_t block)>& pageOfBlock,
                            const std::function<std::string(std::size_t ending)>& sectionOfEnding) {
  const OverviewDrawing drawing(graph);
  // The viewBox equals the size in pixels, so layout coordinates are pixels. The marker's
  // reference point (10, 5) is the tip of its triangle, which puts the tip exactly on the path's
  // end.
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"overview\" width=\"" + number(drawing.width()) +
      "\" height=\"" + number(drawing.height()) + "\" viewBox=\"0 0 " + number(drawing.width()) + " " +
      number(drawing.height()) +
      "\" role=\"img\" aria-label=\"Scripts, labels, choices and endings\">\n"
      "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" "
      "markerHeight=\"7\" orient=\"auto-start-reverse\"><path d=\"M0 0 L10 5 L0 10 z\"/></marker></defs>\n";
  // SVG paints in document order, so boxes written after the arrows lie on top of them.
  svg += drawing.arrows() + drawing.captions();
  for (std::size_t k = 0; k < graph.blocks.size(); ++k) {
    const GraphBlock& block = graph.blocks[k];
    svg += linked(pageOfBlock(k), box(blockClass(block.kind), drawing.blockBox(k), block.name));
  }
  for (std::size_t k = 0; k < graph.endings.size(); ++k) {
    // Two different indexes: `k` finds the box, while `ending` counts in RouteMap::endings. They
    // part when addEndings skips one: with the second of three left out, k = 1 stands for ending
    // 2.
    svg += linked(sectionOfEnding(graph.endings[k].ending),
                  box("ending", drawing.endingBoxOf(k), graph.endings[k].name));
  }
  return svg + "</svg>\n";
}

}  // namespace vex
