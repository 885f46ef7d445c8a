#pragma once

// The shape of a game without playing it, for the storyboard's overview:
// each script cut into blocks (its start, every place a jump or a choice
// item lands, every choice), and the ways from block to block: falling
// through, label_jump, the items of a choice and load_script; and how the
// routes end.

#include "authoring/routes/game_scripts.h"
#include "authoring/routes/route_map.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vex {

struct GraphBlock {
  enum class Kind { ScriptStart, Label, Choice };

  Kind kind = Kind::Label;
  InstructionPlace place;
  std::string name;  // UTF-8: the script's name, the label's name, "choice at start.txt:3"
};

struct GraphEdge {
  enum class Kind { FallThrough, Jump, ChoiceItem, LoadScript };

  Kind kind = Kind::Jump;
  std::size_t from = 0;
  std::size_t to = 0;
  std::string caption;  // a choice item's, UTF-8
};

// How a route ends, drawn below the blocks of its script.
struct GraphEnding {
  std::size_t from = 0;    // the block the ending lies in
  std::size_t ending = 0;  // into RouteMap::endings
  std::string name;        // UTF-8
};

struct ScriptGraph {
  std::vector<GraphBlock> blocks;  // script by script, in offset order
  std::vector<GraphEdge> edges;
  std::vector<GraphEnding> endings;

  // The block the instruction at `place` belongs to, if its script is known.
  std::optional<std::size_t> blockOf(const InstructionPlace& place) const;
};

// Every label is a block: those nothing jumps to too, when the source
// names them.
ScriptGraph buildScriptGraph(const GameScripts& game);

// The endings the routes met, named by `names` (one for each), each from
// the block it lies in.
void addEndings(ScriptGraph& graph, const std::vector<std::string>& names, const std::vector<RouteEnding>& endings);

}  // namespace vex
