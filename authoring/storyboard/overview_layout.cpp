/*
 * Places the overview's boxes and draws its arrows as SVG-style path strings. Graphviz's dot first
 * makes one tall drawing, which is copied into plain structures; Folder then either keeps it whole
 * or cuts it between ranks into columns side by side, when the page is wide enough and the drawing
 * tall enough. Arrows within a column keep dot's curves, while those between columns are rerouted
 * along lanes in the margins and gaps. Boxes, centres and ranks share the index of their node, and
 * splines and paths that of their link, throughout.
 */
#include "authoring/storyboard/overview_layout.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace vex {
namespace {

constexpr int kMargin = 20;
// Arrows from column to column each keep a lane of their own this far apart
// in the margins and the gaps; beyond kLanes they share.
constexpr int kLaneSpacing = 5;
constexpr int kLanes = 6;
// 20 + 6 * 5 = 50 pixels, so even the outermost lane stays kMargin away from the edge of the page.
constexpr int kFoldedMargin = kMargin + kLanes * kLaneSpacing;
constexpr int kMinColumnGap = 40 + kLanes * kLaneSpacing;
// A column is never cut shorter than this.
constexpr int kMinColumnHeight = 320;
// Graphviz takes box sizes in inches and returns coordinates in points, 72 to the inch. Dividing
// pixels by 72 makes one pixel one point, so the results are used without scaling back.
constexpr double kPointsPerInch = 72;

struct Point {
  double x = 0;
  double y = 0;
};

// One arrow as dot routed it: Bézier segments, and the point its marker
// reaches when dot left room for one.
struct DotSpline {
  // The start point, then three per segment: two control points and the segment's end.
  std::vector<Point> points;
  std::optional<Point> tip;
};

// The drawing dot made, with y growing downwards from its top left corner.
struct DotDrawing {
  std::vector<Point> centres;
  std::vector<int> ranks;
  std::vector<DotSpline> splines;
  double width = 0;
  double height = 0;
};

// For Graphviz functions whose parameters are char* without const.
char* text(const char* value) { return const_cast<char*>(value); }

// agsafeset also declares the attribute, with the empty default given last, when the graph does
// not have it yet.
void set(void* object, const char* name, const std::string& value) {
  agsafeset(object, text(name), text(value.c_str()), text(""));
}

std::string inches(int pixels) { return std::to_string(pixels / kPointsPerInch); }

// Where dot cannot run (its plugin missing): the boxes in one column, one
// rank each, with no arrows drawn.
DotDrawing stacked(const std::vector<LayoutNode>& nodes, const std::vector<LayoutLink>& links) {
  // Boxes 40 and 60 high get their centres at y 20 and 90, with kMargin between them. The empty
  // splines keep one entry per link, which Folder relies on when it indexes them.
  DotDrawing drawing;
  for (const LayoutNode& node : nodes) {
    drawing.centres.push_back({node.width / 2.0, drawing.height + node.height / 2.0});
    drawing.ranks.push_back(int(drawing.ranks.size()));
    drawing.width = std::max<double>(drawing.width, node.width);
    drawing.height += node.height + kMargin;
  }
  drawing.splines.resize(links.size());
  return drawing;
}

DotDrawing layOutWithDot(const std::vector<LayoutNode>& nodes, const std::vector<LayoutLink>& links) {
  // The context is declared before the graph so that it is destroyed after it.
  const std::unique_ptr<GVC_t, decltype(&gvFreeContext)> context(gvContext(), gvFreeContext);
  const std::unique_ptr<Agraph_t, decltype(&agclose)> graph(agopen(text("overview"), Agdirected, nullptr), agclose);
  set(graph.get(), "nodesep", "0.3");
  set(graph.get(), "ranksep", "0.3");
  std::vector<Agnode_t*> dotNodes;
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    // The index in the name keeps the names distinct; agnode would return the existing node for a
    // repeated one.
    Agnode_t* node = agnode(graph.get(), text(("n" + std::to_string(k)).c_str()), 1);
    set(node, "shape", "box");
    set(node, "fixedsize", "true");
    set(node, "label", "");
    set(node, "width", inches(nodes[k].width));
    set(node, "height", inches(nodes[k].height));
    dotNodes.push_back(node);
  }
  std::vector<Agedge_t*> dotEdges;
  for (const LayoutLink& link : links) {
    // With no name given, each call makes a new edge, so two links between the same boxes stay two
    // arrows.
    Agedge_t* edge = agedge(graph.get(), dotNodes[link.from], dotNodes[link.to], nullptr, 1);
    set(edge, "arrowhead", link.arrowhead ? "normal" : "none");
    dotEdges.push_back(edge);
  }
  if (gvLayout(context.get(), graph.get(), "dot") != 0) return stacked(nodes, links);

  const boxf bounds = GD_bb(graph.get());
  // Dot's y grows upwards: in a drawing 300 high whose lower left corner is the origin, a point at
  // y 280 comes out at y 20.
  const auto flipped = [&](pointf at) { return Point{at.x - bounds.LL.x, bounds.UR.y - at.y}; };
  DotDrawing drawing;
  drawing.width = bounds.UR.x - bounds.LL.x;
  drawing.height = bounds.UR.y - bounds.LL.y;
  for (Agnode_t* node : dotNodes) {
    drawing.centres.push_back(flipped(ND_coord(node)));
    drawing.ranks.push_back(ND_rank(node));
  }
  for (Agedge_t* edge : dotEdges) {
    DotSpline spline;
    // An edge without a spline still adds an empty entry below, so that later splines keep the
    // index of their link.
    if (ED_spl(edge) && ED_spl(edge)->size > 0) {
      const bezier& curve = ED_spl(edge)->list[0];
      for (int k = 0; k < curve.size; ++k) spline.points.push_back(flipped(curve.list[k]));
      if (curve.eflag) spline.tip = flipped(curve.ep);
    }
    drawing.splines.push_back(std::move(spline));
  }
  // Frees what the layout attached to the graph, so it must come after the last read of
  // coordinates, ranks and splines and before the graph is closed.
  gvFreeLayout(context.get(), graph.get());
  return drawing;
}

std::string number(double value) { return std::to_string(std::lround(value)); }

std::string pointText(Point at) { return number(at.x) + " " + number(at.y); }

std::string splinePath(const DotSpline& spline, Point offset) {
  if (spline.points.empty()) return {};
  const auto moved = [&](Point at) { return pointText({at.x + offset.x, at.y + offset.y}); };
  std::string path = "M" + moved(spline.points[0]);
  // Seven points make two segments, starting at k = 1 and k = 4; an incomplete triple at the end
  // is not drawn.
  for (std::size_t k = 1; k + 2 < spline.points.size(); k += 3)
    path += " C" + moved(spline.points[k]) + " " + moved(spline.points[k + 1]) + " " + moved(spline.points[k + 2]);
  // The curve stops where the marker begins, so a straight piece carries the line on to the
  // marker's point.
  if (spline.tip) path += " L" + moved(*spline.tip);
  return path;
}

// The top and bottom of each rank's boxes.
struct RankExtent {
  double top = 0;
  double bottom = 0;
};

// Keeps references to the nodes and links, which must outlive it. fold() is meant for one call per
// object, since cutting appends to cutBelow_ and columnTops_.
class Folder {
 public:
  Folder(const std::vector<LayoutNode>& nodes, const std::vector<LayoutLink>& links, DotDrawing drawing)
      : nodes_(nodes), links_(links), drawing_(std::move(drawing)) {
    for (std::size_t k = 0; k < nodes_.size(); ++k) {
      const double top = drawing_.centres[k].y - nodes_[k].height / 2.0;
      const double bottom = top + nodes_[k].height;
      // The first box of a rank sets its extent and the others widen it, as boxes of different
      // heights can share a rank.
      const auto [at, fresh] = ranks_.try_emplace(drawing_.ranks[k], RankExtent{top, bottom});
      if (fresh) continue;
      at->second.top = std::min(at->second.top, top);
      at->second.bottom = std::max(at->second.bottom, bottom);
    }
  }

  OverviewLayout fold(int pageWidth) {
    const int columns = columnCount(pageWidth);
    if (columns == 1) return unfolded();
    cutInto(columns);
    return folded(pageWidth);
  }

 private:
  int columnCount(int pageWidth) const {
    // n columns need n widths but only n - 1 gaps, hence the one gap added to the page's room. A
    // page of 1000 and a drawing 200 wide give (1000 - 100 + 70) / 270 = 3.59, so three columns
    // fit.
    const double fitting = (pageWidth - 2 * kFoldedMargin + kMinColumnGap) / (drawing_.width + kMinColumnGap);
    const double wanted = drawing_.height / kMinColumnHeight;
    // Rounding down keeps the columns within the page and at least kMinColumnHeight high on
    // average. There are never more columns than ranks, and always at least one, even when the
    // page is narrower than the drawing.
    return std::max(1, int(std::min({fitting, wanted, double(ranks_.size())})));
  }

  OverviewLayout unfolded() const {
    OverviewLayout layout;
    layout.width = int(std::ceil(drawing_.width)) + 2 * kMargin;
    layout.height = int(std::ceil(drawing_.height)) + 2 * kMargin;
    for (std::size_t k = 0; k < nodes_.size(); ++k) layout.nodes.push_back(cornerOf(k, {kMargin, kMargin}));
    for (const DotSpline& spline : drawing_.splines) layout.paths.push_back(splinePath(spline, {kMargin, kMargin}));
    return layout;
  }

  PlacedNode cornerOf(std::size_t node, Point offset) const {
    return {int(std::lround(drawing_.centres[node].x - nodes_[node].width / 2.0 + offset.x)),
            int(std::lround(drawing_.centres[node].y - nodes_[node].height / 2.0 + offset.y))};
  }

  // How badly a cut below `rank` serves: each arrow it cuts runs through the
  // margins, and one that does not leave the column's last rank for the
  // next column's first, or that runs back, passes other boxes on its way.
  double cutCost(int rank, int nextRank) const {
    double cost = 0;
    for (const LayoutLink& link : links_) {
      const int from = drawing_.ranks[link.from];
      const int to = drawing_.ranks[link.to];
      // An arrow with both ends on the same side of the cut is not affected by it.
      if (std::min(from, to) > rank || std::max(from, to) < nextRank) continue;
      cost += (from == rank && to == nextRank) ? 1 : 4;
    }
    return cost;
  }

  // Aims at cuts evenly spaced over the height, 300 and 600 for three columns of a drawing 900
  // high, and moves each to the gap between ranks with the lowest cost.
  void cutInto(int columns) {
    std::vector<std::pair<int, RankExtent>> ranks(ranks_.begin(), ranks_.end());
    const double columnHeight = drawing_.height / columns;
    std::size_t from = 0;
    for (int cut = 1; cut < columns; ++cut) {
      const double wanted = cut * columnHeight;
      std::optional<std::size_t> best;
      double bestCost = 0;
      // Starting after the previous cut and stopping before the last rank leaves every column at
      // least one rank.
      for (std::size_t k = from; k + 1 < ranks.size(); ++k) {
        const double y = (ranks[k].second.bottom + ranks[k + 1].second.top) / 2;
        const double distance = std::abs(y - wanted) / columnHeight;
        // Gaps more than 35% of a column's height from the wanted place are passed over once there
        // is a candidate. The first gap is accepted at any distance, so a cut is found whenever
        // two ranks remain.
        if (distance > 0.35 && best) continue;
        // Distance is weighed against arrows: a gap 10% off that cuts one straight arrow costs 1 +
        // 0.6 = 1.6 and beats one exactly in place that cuts a single straying arrow, at 4.
        const double cost = cutCost(ranks[k].first, ranks[k + 1].first) + 6 * distance;
        if (!best || cost < bestCost) best = k, bestCost = cost;
      }
      // Too few ranks are left to cut again, so the result has fewer columns than asked for.
      if (!best) break;
      cutBelow_.push_back(ranks[*best].first);
      columnTops_.push_back(ranks[*best + 1].second.top);
      from = *best + 1;
    }
  }

  std::size_t columnOf(std::size_t node) const {
    const int rank = drawing_.ranks[node];
    // cutBelow_ is ascending, and a rank equal to a cut belongs above it: with cuts 2 and 5, rank
    // 2 is in column 0, rank 3 in column 1 and rank 6 in column 2.
    return std::size_t(std::lower_bound(cutBelow_.begin(), cutBelow_.end(), rank) - cutBelow_.begin());
  }

  OverviewLayout folded(int pageWidth) {
    // cutInto() records the tops of the later columns only, so the first one's is put in front
    // here.
    columnTops_.insert(columnTops_.begin(), ranks_.begin()->second.top);
    const int used = int(columnTops_.size());
    // Spare page width is shared among the gaps: three columns of 200 on a page of 1000 get (1000
    // - 100 - 600) / 2 = 150 each. A single column has no gap, and the test avoids dividing by
    // zero.
    const double gap = used > 1 ? std::max<double>(kMinColumnGap, (pageWidth - 2 * kFoldedMargin - used * drawing_.width) / (used - 1))
                                : 0;
    std::vector<double> columnBottoms(columnTops_.size(), 0);
    for (std::size_t k = 0; k < nodes_.size(); ++k) {
      const std::size_t column = columnOf(k);
      columnBottoms[column] = std::max(columnBottoms[column], ranks_.at(drawing_.ranks[k]).bottom - columnTops_[column]);
    }
    const double tallest = *std::max_element(columnBottoms.begin(), columnBottoms.end());
    const auto columnOffset = [&](std::size_t column) {
      // Shifts the column's first rank up to the top margin, whatever its height in dot's drawing.
      return Point{kFoldedMargin + column * (drawing_.width + gap), kFoldedMargin - columnTops_[column]};
    };
    OverviewLayout layout;
    layout.width = int(std::ceil(kFoldedMargin * 2 + used * drawing_.width + (used - 1) * gap));
    layout.height = int(std::ceil(tallest)) + 2 * kFoldedMargin;
    for (std::size_t k = 0; k < nodes_.size(); ++k) layout.nodes.push_back(cornerOf(k, columnOffset(columnOf(k))));
    int lane = 0;
    for (std::size_t k = 0; k < links_.size(); ++k) {
      const std::size_t tail = columnOf(links_[k].from);
      const std::size_t head = columnOf(links_[k].to);
      if (tail == head) {
        layout.paths.push_back(splinePath(drawing_.splines[k], columnOffset(tail)));
        continue;
      }
      // Offsets run 5, 10 up to 30, and the seventh rerouted arrow starts again at 5.
      const double offset = kLaneSpacing * (1 + lane++ % kLanes);
      const PlacedNode from = layout.nodes[links_[k].from];
      const PlacedNode to = layout.nodes[links_[k].to];
      const Point start{from.x + nodes_[links_[k].from].width / 2.0, double(from.y + nodes_[links_[k].from].height)};
      const Point end{to.x + nodes_[links_[k].to].width / 2.0, double(to.y)};
      const double below = kFoldedMargin + tallest + offset;
      const double above = kFoldedMargin - offset;
      // The lane lies just left of the head's column, in the gap before it or, for the first
      // column, in the left margin.
      const double beside = columnOffset(head).x - offset;
      // Down from the middle of the tail's bottom edge to below the tallest column, across to the
      // lane, up to above the columns, across again and down onto the middle of the head's top
      // edge.
      layout.paths.push_back("M" + pointText(start) + " L" + pointText({start.x, below}) + " L" +
                             pointText({beside, below}) + " L" + pointText({beside, above}) + " L" +
                             pointText({end.x, above}) + " L" + pointText(end));
    }
    return layout;
  }

  const std::vector<LayoutNode>& nodes_;
  const std::vector<LayoutLink>& links_;
  DotDrawing drawing_;
  std::map<int, RankExtent> ranks_;
  std::vector<int> cutBelow_;       // the last rank of each column but the last
  std::vector<double> columnTops_;  // in dot's drawing
};

}  // namespace

// Links hold indexes into `nodes` and must stay within it, as they are used unchecked. Without
// nodes dot is not run, and the result is just the margins, 40 by 40.
OverviewLayout layOutOverview(const std::vector<LayoutNode>& nodes, const std::vector<LayoutLink>& links,
                              int pageWidth) {
  if (nodes.empty()) return {{}, {}, 2 * kMargin, 2 * kMargin};
  return Folder(nodes, links, layOutWithDot(nodes, links)).fold(pageWidth);
}

}  // namespace vex
