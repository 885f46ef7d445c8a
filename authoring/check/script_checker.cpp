/*
 * Decodes a script one instruction at a time and gathers problems by offset. checkInstruction
 * judges each instruction by its operands, then checkFlow moves the page cursor and records labels
 * and jump targets. The items of a choice collect in choice_ until menu_open measures and clears
 * them. Labels are compared with targets only after the walk, because a jump to a label may stand
 * anywhere in the script.
 */
#include "authoring/check/script_checker.h"

#include "compiler/convert/source_map.h"
#include "authoring/check/word_suggestion.h"
#include "authoring/play/trace_printer.h"

#include <algorithm>

namespace vex {
namespace {

// label_set is the opcode and one reserved byte; jumps land after it.
constexpr std::uint32_t kLabelSetLength = 2;

}  // namespace

ScriptChecker::ScriptChecker(const CompiledScriptHeader& header, AssetChecker& assets, const SourceMap* source,
                             const SourceMap* edited)
    : header_(header), assets_(assets), source_(source), edited_(edited) {}

std::vector<ScriptProblem> ScriptChecker::check(std::span<const std::uint8_t> script) {
  scriptSize_ = std::uint32_t(script.size());
  for (std::uint32_t offset = 0; offset < scriptSize_;) {
    const OpcodeInfo* info = findOpcode(script[offset]);
    const std::optional<std::size_t> length = instructionLength(script, offset);
    if (!info || !length) {
      // Without a known opcode and length there is no next offset to go to, so the walk ends here.
      // What was gathered up to this point is still reported.
      add(offset, "invalid instruction (byte " + std::to_string(script[offset]) +
                      "): the player stops here with a script error");
      break;
    }
    const InstructionOperands operands = decodeOperands(*info, script.subspan(offset, *length), header_.textMask());
    // This must run before checkFlow: at menu_open it measures the rows in choice_, which
    // checkFlow then empties.
    checkInstruction(offset, info->opcode, operands);
    checkFlow(offset, info->opcode, operands);
    offset += std::uint32_t(*length);
  }
  addUnusedLabels();
  // Unused labels are added last but belong to earlier offsets. The stable sort keeps two problems
  // of one instruction in the order they were found.
  std::stable_sort(problems_.begin(), problems_.end(),
                   [](const ScriptProblem& a, const ScriptProblem& b) { return a.offset < b.offset; });
  // The list is moved out of the member, while labels, targets and the page state stay behind, so
  // a second check would start from stale state.
  return std::move(problems_);
}

void ScriptChecker::checkInstruction(std::uint32_t offset, Opcode opcode, const InstructionOperands& operands) {
  switch (opcode) {
    case Opcode::LoadImage:
      return add(offset, assets_.picture(operands.text));
    case Opcode::WavePlay:
      return add(offset, assets_.wave(operands.text));
    case Opcode::MidiPlay:
      return add(offset, assets_.midi(operands.text));
    case Opcode::CdPlay:
      return add(offset, assets_.cdTrack(operands.number));
    case Opcode::LoadScript:
      scriptsLoaded_.push_back(operands.text);
      if (header_.findByName(operands.text)) return;
      return add(offset, "script " + quoteShiftJis(operands.text) + " is not in the compiled script" +
                             scriptSuggestion(operands.text));
    case Opcode::Wait:
      if (operands.number <= kLongestWait) return;
      return add(offset, "wait " + std::to_string(operands.number) +
                             " is longer than 300 tenths of a second: the player does not wait at all");
    case Opcode::MenuItem:
      choice_.push_back({offset, operands.text});
      // Equality tells the excess once per choice: the 13th item makes the size 13 and is told,
      // the 14th makes it 14 and is not.
      if (choice_.size() != kChoiceItems + 1) return;
      return add(offset, "a choice shows at most 12 items: this one and those after it are left out");
    case Opcode::MenuOpen:
      return checkChoiceRows();
    case Opcode::Message:
      if (!page_.message(operands.text)) return;
      return add(offset, "the text runs past the bottom of the message window: start a new page (p:) before it");
    default:
      return;
  }
}

// Where the story goes from the instruction: the page, labels and jumps.
void ScriptChecker::checkFlow(std::uint32_t offset, Opcode opcode, const InstructionOperands& operands) {
  switch (opcode) {
    case Opcode::NewLine:
      return page_.newLine();
    case Opcode::NewPage:
      return page_.newPage();
    case Opcode::LabelSet:
      // Keyed by landing position: a label_set at offset 40 is stored as 42 with the value 40. The
      // map's ascending order also gives each label its index for sourceLabel.
      labels_.emplace(offset + kLabelSetLength, offset);
      return page_.label(offset + kLabelSetLength);
    case Opcode::LabelJump:
      checkTarget(offset, operands.target);
      page_.jump(offset, operands.target);
      return page_.stopFallingThrough();
    case Opcode::MenuItem:
      checkTarget(offset, operands.target);
      return page_.choice(offset, operands.target);
    case Opcode::MenuOpen:
      // A menu_open without items is taken to go on to the next instruction, so the cursor carries
      // over to a label after it.
      if (!choice_.empty()) page_.stopFallingThrough();
      choice_.clear();
      return;
    case Opcode::End:
    case Opcode::LoadScript:
      return page_.stopFallingThrough();
    default:
      return;
  }
}

void ScriptChecker::checkChoiceRows() {
  std::vector<std::string> captions;
  for (const ChoiceItem& item : choice_) {
    // Items past the twelfth are not shown, so they are not measured either.
    if (captions.size() == kChoiceItems) break;
    captions.push_back(item.caption);
  }
  // captions holds the first items of choice_ in the same order, so a row index fits both. The
  // message counts from 1.
  for (const std::size_t row : page_.choiceRowsOffScreen(captions)) {
    add(choice_[row].offset,
        "choice item " + std::to_string(row + 1) + " " + quoteShiftJis(captions[row]) +
            " does not fit on the screen: its row runs below the bottom edge, yet the arrow "
            "keys still choose it; start a new page (p:) before the choice, or give it fewer items");
  }
}

void ScriptChecker::checkTarget(std::uint32_t offset, std::uint32_t target) {
  targets_.insert(target);
  // A target equal to the size is not told: in a script of 100 bytes, 100 passes and 101 is a
  // problem.
  if (target > scriptSize_) add(offset, "the jump lands past the end of the script: the player starts it again");
}

std::string ScriptChecker::scriptSuggestion(std::string_view name) const {
  const std::vector<DirectoryEntry> entries = header_.entries();
  std::vector<std::string> names;
  // Lower case on both sides keeps a difference in letter case from counting as an edit. The names
  // stay in the order of entries, so the index found below leads back to the original spelling.
  for (const DirectoryEntry& entry : entries) names.push_back(asciiLowerCase(entry.name));
  const auto nearest = suggestWord(asciiLowerCase(name), names);
  if (!nearest) return "";
  const auto index = std::size_t(std::ranges::find(names, *nearest) - names.begin());
  return "; did you mean " + quoteShiftJis(entries[index].name) + "?";
}

void ScriptChecker::addUnusedLabels() {
  std::size_t order = 0;
  for (const auto& [position, offset] : labels_) {
    // This comes before the test for a jump because order must advance for every label, including
    // those that are used.
    const std::optional<SourceLabel> label = sourceLabel(position, order++);
    if (targets_.contains(position) || (label && label->markedUnreachable)) continue;
    add(offset, label ? "label " + quoteShiftJis(label->name) + " is never jumped to" : "label is never jumped to");
  }
}

// The source that compiles to the script names the label at its position;
// an edited one, the label of the same order, while it defines as many.
std::optional<ScriptChecker::SourceLabel> ScriptChecker::sourceLabel(std::uint32_t position, std::size_t order) const {
  const SourceMap* map = source_ ? source_ : edited_;
  if (!map) return std::nullopt;
  if (!source_) {
    // With a label added or removed, the order would pair labels with the wrong names, so none is
    // named.
    if (map->labels().size() != labels_.size()) return std::nullopt;
    position = map->labels()[order].position;
  }
  const auto name = map->labelAt(position);
  if (!name) return std::nullopt;
  // The comment is looked up at the label_set itself, two bytes before its landing position: 42
  // becomes 40. With an edited source, both are positions in that source's map.
  const auto comment = map->commentAt(position - kLabelSetLength);
  return SourceLabel{*name, comment && isUnreachableMark(*comment)};
}

bool isUnreachableMark(std::string_view comment) {
  // Blanks before the word are skipped and text after it is allowed, so " unreachable for now" is
  // a mark. A comment of blanks alone is not.
  const std::size_t start = comment.find_first_not_of(" \t");
  return start != std::string_view::npos && comment.substr(start).starts_with(kUnreachableMark);
}

void ScriptChecker::add(std::uint32_t offset, std::optional<std::string> problem) {
  // An empty optional means nothing is wrong, so the results of the asset checks can be passed
  // straight in.
  if (problem) problems_.push_back({offset, std::move(*problem)});
}

}  // namespace vex
