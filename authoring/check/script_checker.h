#pragma once

// Reads one script of a compiled script from its first instruction to its
// last without playing it, and lists what a player would meet: missing
// pictures, sounds, CD tracks and scripts, labels nothing jumps to, choices
// with more items than are shown or rows below the screen, text that runs
// past the message window,
// waits that do not wait, jumps past the end and invalid instructions.
// A label its source line marks with the comment "; unreachable" is meant
// to be left unreached, and is not told.

#include "common/compiled_script.h"
#include "authoring/check/asset_checker.h"
#include "common/instruction_operands.h"
#include "authoring/check/page_fit.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class SourceMap;

// The comment that marks a label as meant to be unreachable begins with
// this word.
inline constexpr std::string_view kUnreachableMark = "unreachable";
// Whether a comment (the text after its semicolon) is that mark.
bool isUnreachableMark(std::string_view comment);

struct ScriptProblem {
  std::uint32_t offset;  // of the instruction the problem belongs to
  std::string text;      // UTF-8
};

class ScriptChecker {
 public:
  // The longest timed wait, in tenths of a second; a longer one ends at once.
  static constexpr std::uint16_t kLongestWait = 300;
  // Items a choice shows; later ones are left out.
  static constexpr int kChoiceItems = 12;

  // `source`, when given, is the source that compiles to the script and
  // names the labels.  Without it, `edited`, a source edited since the
  // script was compiled, names them by their order while it defines as many.
  ScriptChecker(const CompiledScriptHeader& header, AssetChecker& assets, const SourceMap* source,
                const SourceMap* edited = nullptr);

  // The problems in the order of their offsets.  Once per checker.
  std::vector<ScriptProblem> check(std::span<const std::uint8_t> script);
  // After check: the names the script's load_script commands give, in order.
  const std::vector<std::string>& scriptsLoaded() const { return scriptsLoaded_; }

 private:
  void checkInstruction(std::uint32_t offset, Opcode opcode, const InstructionOperands& operands);
  void checkFlow(std::uint32_t offset, Opcode opcode, const InstructionOperands& operands);
  void checkTarget(std::uint32_t offset, std::uint32_t target);
  void checkChoiceRows();
  struct SourceLabel {
    std::string name;
    bool markedUnreachable;
  };

  void addUnusedLabels();
  std::optional<SourceLabel> sourceLabel(std::uint32_t position, std::size_t order) const;
  std::string scriptSuggestion(std::string_view name) const;
  void add(std::uint32_t offset, std::optional<std::string> problem);

  const CompiledScriptHeader& header_;
  AssetChecker& assets_;
  const SourceMap* source_;
  const SourceMap* edited_;
  std::uint32_t scriptSize_ = 0;
  PageFit page_;
  struct ChoiceItem {
    std::uint32_t offset;
    std::string caption;
  };
  std::vector<ChoiceItem> choice_;                 // the items of the choice being built
  std::map<std::uint32_t, std::uint32_t> labels_;  // label_set offset by the position jumps land at
  std::set<std::uint32_t> targets_;
  std::vector<std::string> scriptsLoaded_;
  std::vector<ScriptProblem> problems_;
};

}  // namespace vex
