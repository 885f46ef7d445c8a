#pragma once

// Where the overview's boxes and arrows go. Graphviz's dot lays the graph
// out from top to bottom, so that arrows run around boxes and never through
// them; a drawing much taller than it is wide is then cut between whole
// ranks into columns set side by side across the page, and the arrows from
// one column to another run through the margins and the gaps between the
// columns.

#include <cstddef>
#include <string>
#include <vector>

namespace vex {

struct LayoutNode {
  int width = 0;
  int height = 0;
};

struct LayoutLink {
  std::size_t from = 0;
  std::size_t to = 0;
  bool arrowhead = true;  // room left at the head for the arrow's marker
};

struct PlacedNode {
  int x = 0;  // the top left corner
  int y = 0;
};

struct OverviewLayout {
  std::vector<PlacedNode> nodes;  // one for each LayoutNode
  std::vector<std::string> paths;  // SVG path data, one for each LayoutLink, ending at its head
  int width = 0;
  int height = 0;
};

// Lays the nodes out no wider than `pageWidth` where the graph allows it.
OverviewLayout layOutOverview(const std::vector<LayoutNode>& nodes, const std::vector<LayoutLink>& links,
                              int pageWidth);

}  // namespace vex
