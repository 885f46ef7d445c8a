#pragma once

// The storyboard's overview: the script graph drawn as an inline SVG, laid
// out by overview_layout across the storyboard's width: a box for each
// block and ending, arrows for jumps, choice items (their captions set
// between the choice and the arrow's head) and load_script.  Names and
// captions are drawn whole, wrapped at spaces, and no arrow crosses them.
// A block in which a page starts links to that page's section, an ending
// to its own.

#include "authoring/storyboard/script_graph.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vex {

// The width of the storyboard's column (its body, less the overview's
// frame), which the overview fills and never exceeds where the graph allows.
constexpr int kOverviewWidth = 1096;

// `pageOfBlock` gives the section id a block links to, if any;
// `sectionOfEnding` an ending's.
std::string drawOverviewSvg(const ScriptGraph& graph,
                            const std::function<std::optional<std::string>(std::size_t block)>& pageOfBlock,
                            const std::function<std::string(std::size_t ending)>& sectionOfEnding);

}  // namespace vex
