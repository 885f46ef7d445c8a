#pragma once

// The storyboard's overview: the script graph drawn as an inline SVG, one
// column per script, its blocks from top to bottom in script order and its
// endings below them, arrows for jumps, choice items (with their captions)
// and load_script.  Names and captions are drawn whole, wrapped at spaces.
// A block in which a page starts links to that page's section, an ending
// to its own.

#include "authoring/storyboard/script_graph.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vex {

// `pageOfBlock` gives the section id a block links to, if any;
// `sectionOfEnding` an ending's.
std::string drawOverviewSvg(const ScriptGraph& graph,
                            const std::function<std::optional<std::string>(std::size_t block)>& pageOfBlock,
                            const std::function<std::string(std::size_t ending)>& sectionOfEnding);

}  // namespace vex
