/*
 * Cuts the played scripts into blocks and finds the ways between them. GraphBuilder decodes each
 * script twice: the first pass collects blocks, which are then sorted by place, and the second
 * adds edges. The order is binding, because edges store indexes into the sorted vector and may
 * point into a script handled later. blockOf searches the same sorted vector, and addEndings uses
 * it to hang the routes' endings on a finished graph.
 */
#include "authoring/storyboard/script_graph.h"

#include "common/sjis.h"
#include "common/instruction_operands.h"

#include <algorithm>
#include <map>
#include <set>

namespace vex {
namespace {

struct Instruction {
  std::uint32_t offset;
  Opcode opcode;
  InstructionOperands operands;
};

// Steps from one instruction to the next by its length. Where no length can be told, decoding
// stops and the instructions found so far are kept.
std::vector<Instruction> instructionsOf(const GameScripts::Script& script, TextMask mask) {
  std::vector<Instruction> instructions;
  const std::span<const std::uint8_t> bytes = script.bytes;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto length = instructionLength(bytes, at);
    if (!length) break;
    const Opcode opcode = Opcode(bytes[at]);
    instructions.push_back({std::uint32_t(at), opcode, decodeOperands(opcodeInfo(opcode), bytes.subspan(at, *length), mask)});
    at += *length;
  }
  return instructions;
}

// After these opcodes play does not run on into the following instruction, so addEdges draws no
// fall-through behind them.
bool leavesBlock(Opcode opcode) {
  return opcode == Opcode::End || opcode == Opcode::LabelJump || opcode == Opcode::LoadScript ||
         opcode == Opcode::MenuOpen;
}

// ASCII letter case ignored, as the player looks scripts up.
bool sameScriptName(std::string_view a, std::string_view b) {
  // Only A to Z are folded; other bytes, those of Japanese names included, must match exactly, and
  // names of different length are unequal.
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

class GraphBuilder {
 public:
  explicit GraphBuilder(const GameScripts& game) : game_(game) {}

  ScriptGraph build() {
    for (const GameScripts::Script* script : game_.playedScripts()) addBlocks(*script);
    std::ranges::sort(graph_.blocks, {}, &GraphBlock::place);
    for (const GameScripts::Script* script : game_.playedScripts()) addEdges(*script);
    return std::move(graph_);
  }

 private:
  void addBlocks(const GameScripts::Script& script) {
    // Keyed by offset, so an offset gets one block however many jumps land there, and the blocks
    // come out in offset order.
    std::map<std::uint32_t, GraphBlock> blocks;
    // A block at offset 0 means that every place in a played script has a block at or before it.
    blocks[0] = {GraphBlock::Kind::ScriptStart, {script.index, 0}, shiftJisToUtf8(script.name)};
    for (const Instruction& instruction : instructionsOf(script, game_.textMask())) {
      const InstructionPlace place{script.index, instruction.offset};
      if (instruction.opcode == Opcode::MenuOpen)
        blocks[instruction.offset] = {GraphBlock::Kind::Choice, place, "choice at " + game_.describe(place)};
      if (instruction.opcode == Opcode::LabelJump || instruction.opcode == Opcode::MenuItem)
        targets_.insert({script.index, instruction.operands.target});
    }
    for (const auto& [scriptIndex, target] : targets_) {
      // The set also holds the targets of scripts done earlier, hence the check of the index. A
      // target equal to the size is kept: in a script of 100 bytes, 100 gets a block and 101 does
      // not.
      if (scriptIndex != script.index || blocks.contains(target) || target > script.bytes.size()) continue;
      blocks[target] = {GraphBlock::Kind::Label, {script.index, target}, labelName(script, target)};
    }
    // The labels nothing jumps to, when the source names them.
    if (script.source) {
      for (const sclm::DefinedLabel& label : script.source->labels()) {
        if (blocks.contains(label.position)) continue;
        blocks[label.position] = {GraphBlock::Kind::Label, {script.index, label.position},
                                  shiftJisToUtf8(label.name) + " (nothing jumps here)"};
      }
    }
    for (auto& [offset, block] : blocks) graph_.blocks.push_back(std::move(block));
  }

  std::string labelName(const GameScripts::Script& script, std::uint32_t position) const {
    if (script.source) {
      if (const auto name = script.source->labelAt(position)) return shiftJisToUtf8(*name);
    }
    return "offset " + std::to_string(position);
  }

  // Walks the script in order, with `block` holding the previous instruction's block and `left`
  // telling whether play has already gone elsewhere from it.
  void addEdges(const GameScripts::Script& script) {
    std::optional<std::size_t> block;
    // Play leaves the block at its end, a jump, a load_script or a choice.
    bool left = false;
    for (const Instruction& instruction : instructionsOf(script, game_.textMask())) {
      const InstructionPlace place{script.index, instruction.offset};
      const std::optional<std::size_t> here = graph_.blockOf(place);
      if (here != block) {
        // Crossing into a new block makes an edge only if nothing before led away: a block whose
        // last instruction is a label_jump gets its jump edge but no fall-through. `left` then
        // starts afresh for the new block.
        if (block && here && !left) addEdge(GraphEdge::Kind::FallThrough, *block, *here);
        left = false;
      }
      // A choice's items come before its menu_open: they are its ways out.
      if (instruction.opcode == Opcode::MenuItem) pendingItems_.push_back(instruction);
      block = here;
      left = left || leavesBlock(instruction.opcode);
      if (!here) continue;
      const InstructionPlace target{script.index, instruction.operands.target};
      if (instruction.opcode == Opcode::LabelJump) addEdgeTo(GraphEdge::Kind::Jump, *here, target, "");
      if (instruction.opcode == Opcode::LoadScript) addLoadScript(*here, instruction.operands.text);
      if (instruction.opcode == Opcode::MenuOpen) {
        // A menu_open starts a block of its own, so the items, though they stand in the block
        // before, get edges that leave from the choice.
        for (const Instruction& item : pendingItems_)
          addEdgeTo(GraphEdge::Kind::ChoiceItem, *here, {script.index, item.operands.target},
                    shiftJisToUtf8(item.operands.text));
        pendingItems_.clear();
      }
    }
    // Items that no menu_open followed must not pass to the next script's first choice.
    pendingItems_.clear();
  }

  // The first played script of that name wins; a name that matches none adds no edge.
  void addLoadScript(std::size_t from, std::string_view name) {
    for (const GameScripts::Script* script : game_.playedScripts()) {
      if (sameScriptName(script->name, name)) {
        addEdgeTo(GraphEdge::Kind::LoadScript, from, {script->index, 0}, "");
        return;
      }
    }
  }

  // The target must be the exact start of a block; a target without one, such as an offset past
  // the script's end, adds no edge.
  void addEdgeTo(GraphEdge::Kind kind, std::size_t from, const InstructionPlace& target, std::string caption) {
    const auto to = std::ranges::find(graph_.blocks, target, &GraphBlock::place);
    if (to != graph_.blocks.end()) addEdge(kind, from, std::size_t(to - graph_.blocks.begin()), std::move(caption));
  }

  void addEdge(GraphEdge::Kind kind, std::size_t from, std::size_t to, std::string caption = {}) {
    graph_.edges.push_back({kind, from, to, std::move(caption)});
  }

  static std::string shiftJisToUtf8(std::string_view text) { return cp932ToUtf8Lossy(text); }

  const GameScripts& game_;
  ScriptGraph graph_;
  // Script index and offset of each jump's or menu item's target.
  std::set<std::pair<std::uint16_t, std::uint32_t>> targets_;
  std::vector<Instruction> pendingItems_;
};

}  // namespace

std::optional<std::size_t> ScriptGraph::blockOf(const InstructionPlace& place) const {
  // The last block of the place's script that starts at or before it.
  const auto after = std::ranges::upper_bound(blocks, place, {}, &GraphBlock::place);
  // With blocks at 0, 40 and 90, offset 60 finds 90 as the first block after it, and the one
  // before, 40, is the answer. The script is compared next, because that block may belong to an
  // earlier script.
  if (after == blocks.begin()) return std::nullopt;
  const auto block = std::prev(after);
  if (block->place.script != place.script) return std::nullopt;
  return std::size_t(block - blocks.begin());
}

ScriptGraph buildScriptGraph(const GameScripts& game) { return GraphBuilder(game).build(); }

// `names` must be at least as long as `endings`. An ending whose place has no block is left out,
// so each entry keeps `k` to lead back to its RouteEnding.
void addEndings(ScriptGraph& graph, const std::vector<std::string>& names, const std::vector<RouteEnding>& endings) {
  for (std::size_t k = 0; k < endings.size(); ++k) {
    if (const auto from = graph.blockOf(endings[k].place)) graph.endings.push_back({*from, k, names[k]});
  }
}

}  // namespace vex
