/*
 * Decodes a script into a list of instructions, then writes that list as source lines. The first
 * pass has to finish before the second starts, because a jump may name a label_set further on and
 * labels are numbered by counting them. The second pass walks the list with an index that the
 * helpers move on when one command stands for several instructions. Strings and targets are
 * checked before their command is built, and the first problem ends the run without a source.
 */
#include "compiler/decompile/script_decompiler.h"

#include "common/compiled_script.h"
#include "common/instruction_operands.h"
#include "common/sjis.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/convert/label_table.h"
#include "compiler/source/line_reader.h"

#include <cstdio>
#include <map>
#include <vector>

namespace vex::sclm {
namespace {

// Where a string operand stands in the source decides what it may hold.
enum class TextUse { Message, Title, Caption, FileName };

struct Instruction {
  std::uint32_t offset;
  const OpcodeInfo* info;
  InstructionOperands operands;

  Opcode opcode() const { return info->opcode; }
};

// Asked only for opcodes with a string operand; those not listed are held to the rules of a file
// name, the strictest here.
TextUse textUse(Opcode opcode) {
  switch (opcode) {
    case Opcode::Message:
      return TextUse::Message;
    case Opcode::WndTitle:
      return TextUse::Title;
    case Opcode::MenuItem:
      return TextUse::Caption;
    default:
      return TextUse::FileName;
  }
}

// Why `text` cannot stand where `use` puts it in a source, or "".
std::string unwritable(std::string_view text, TextUse use, std::size_t maxLength, SourceEncoding encoding,
                       char quote) {
  if (text.size() > maxLength) {
    return "is " + std::to_string(text.size()) + " bytes long, more than the " + std::to_string(maxLength) +
           " a source can give it";
  }
  if (text.find('\0') != std::string_view::npos) return "holds a zero byte, which ends a source line";
  if (text.find('\n') != std::string_view::npos) return "holds a line feed, which ends a source line";
  switch (use) {
    case TextUse::Message:
      // The search goes byte by byte, so a quote byte that is the second half of a two-byte
      // character counts as well.
      if (text.find(quote) != std::string_view::npos) {
        return std::string("holds the quote character ") + quote + ", which would end it";
      }
      break;
    case TextUse::Caption:
      if (text.starts_with(' ') || text.starts_with('\t')) return "starts with a space or tab, which the compiler skips";
      [[fallthrough]];
    case TextUse::Title:
      // A colon is below 0x40, where no second byte of a Shift-JIS character lies, so a match is a
      // real colon.
      if (text.find(':') != std::string_view::npos) return "holds a colon, which would close the command";
      break;
    case TextUse::FileName:
      if (text.find_first_of(":,") != std::string_view::npos) return "holds a colon or comma, which ends a file name";
      if (text.find_first_of(" \t") != std::string_view::npos) return "holds a space or tab, which a file name cannot";
      break;
  }
  if (encoding == SourceEncoding::Utf8) {
    const auto utf8 = cp932ToUtf8(text);
    // CP932 has several codes for some characters that share one Unicode form, so a string can
    // convert to UTF-8 and still come back as other bytes. Only the way back shows this.
    if (!utf8 || utf8ToCp932(*utf8) != text) return "has no UTF-8 form that converts back to it (use --encoding sjis)";
  }
  return {};
}

// The command word of an instruction other than message, click_wait,
// new_line and new_page.
Command commandOf(Opcode opcode) {
  switch (opcode) {
    case Opcode::LoadImage:
      return Command::LoadImage;
    case Opcode::ShowImage:
      return Command::ShowImage;
    case Opcode::ClearImage:
      return Command::ClearImage;
    case Opcode::LoadScript:
      return Command::LoadScript;
    case Opcode::LabelSet:
      return Command::LabelSet;
    case Opcode::LabelJump:
      return Command::LabelJump;
    case Opcode::Wait:
      return Command::Wait;
    case Opcode::WndTitle:
      return Command::WndTitle;
    case Opcode::Title:
      return Command::Title;
    case Opcode::MenuItem:
      return Command::MenuItem;
    case Opcode::MenuOpen:
      return Command::MenuOpen;
    case Opcode::WavePlay:
      return Command::WavePlay;
    case Opcode::WaveStop:
      return Command::WaveStop;
    case Opcode::MidiPlay:
      return Command::MidiPlay;
    case Opcode::MidiStop:
      return Command::MidiStop;
    case Opcode::CdPlay:
      return Command::CdPlay;
    case Opcode::CdStop:
      return Command::CdStop;
    default:
      return Command::End;
  }
}

// Pads to at least four digits: 7 gives L0007, 12345 gives L12345.
std::string labelName(std::size_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "L%04zu", number);
  return name;
}

class Decompiler {
 public:
  // The quote is stored as a command word, so the checks and the message writer read the same one
  // from keywords_.
  Decompiler(std::span<const std::uint8_t> script, TextMask mask, SourceEncoding encoding, char quote)
      : script_(script), mask_(mask), encoding_(encoding) {
    keywords_.setKeyword(Command::Quote, std::string(1, quote));
  }

  // Works once per object, since the instructions, labels and lines it collects are not cleared.
  DecompiledScript run() {
    if (auto problem = readInstructions()) return {{}, std::move(problem)};
    // The last instruction is the end the compiler closes every script with.
    for (std::size_t k = 0; k + 1 < instructions_.size();) {
      if (auto problem = writeInstruction(k)) return {{}, std::move(problem)};
    }
    std::string source;
    for (const std::string& line : lines_) source.append(line).append("\r\n");
    return {std::move(source), std::nullopt};
  }

 private:
  // Fills instructions_ and labelSets_ for the whole script. On success the list is not empty and
  // its last entry is End, which lets the writing pass look one instruction ahead without a bounds
  // check.
  std::optional<InstructionProblem> readInstructions() {
    for (std::size_t at = 0; at < script_.size();) {
      const auto length = instructionLength(script_, at);
      if (!length) return unreadableInstruction(script_, at);
      const OpcodeInfo* info = findOpcode(script_[at]);
      const auto offset = static_cast<std::uint32_t>(at);
      instructions_.push_back({offset, info, decodeOperands(*info, script_.subspan(at, *length), mask_)});
      if (info->opcode == Opcode::LabelSet) {
        // A source has no place for this byte, so another value could not come back from
        // compiling.
        if (script_[at + 1] != 0) return InstructionProblem{offset, "label_set has a reserved byte other than 0"};
        // Jumps hold the position after the two-byte label_set, so that is the key: a first
        // label_set at offset 10 is stored as 12 with number 1.
        labelSets_.emplace(offset + 2, labelSets_.size() + 1);
      }
      at += *length;
    }
    if (instructions_.empty() || instructions_.back().opcode() != Opcode::End) {
      return InstructionProblem{static_cast<std::uint32_t>(script_.size()),
                                "the script does not end with the end byte the compiler closes every script with"};
    }
    return std::nullopt;
  }

  // Writes the instruction at k and moves k past every instruction written.
  std::optional<InstructionProblem> writeInstruction(std::size_t& k) {
    // From here on k is the instruction after this one, which is what writeMessage and
    // clickWaitForm expect.
    const Instruction& instruction = instructions_[k++];
    const auto fail = [&](const std::string& reason) {
      return InstructionProblem{instruction.offset, std::string(instruction.info->name) + " " + reason};
    };
    if (const std::string reason = operandProblem(instruction); !reason.empty()) return fail(reason);
    switch (instruction.opcode()) {
      case Opcode::Message:
        writeMessage(instruction.operands.text, k);
        return std::nullopt;
      case Opcode::ClickWait:
        lines_.push_back(clickWaitForm(k));
        return std::nullopt;
      case Opcode::NewPage:
        // A new_page right after a click_wait was already taken by clickWaitForm, so one that gets
        // here stands alone.
        return fail("stands without a click_wait before it; a source writes it only as the second half of " +
                    keywords_.keyword(Command::ClickWaitNewPage) + ":");
      case Opcode::LabelSet:
        // A blank line sets the label apart from the lines before it; a label that opens the
        // source gets none.
        if (!lines_.empty()) lines_.emplace_back();
        [[fallthrough]];
      default:
        lines_.push_back(commandLine(instruction));
        return std::nullopt;
    }
  }

  // Why the instruction's string or target cannot be written, or "".
  std::string operandProblem(const Instruction& instruction) const {
    const OpcodeInfo& info = *instruction.info;
    std::string reason;
    // The string is the first operand of most such commands, but the second of a menu_item, whose
    // target comes first.
    if (info.operands[0] == OperandKind::String || info.operands[1] == OperandKind::String) {
      reason = unwritable(instruction.operands.text, textUse(info.opcode), info.maxStringLength, encoding_,
                          keywords_.keyword(Command::Quote).front());
    }
    // Only the reason matters here; the label itself is looked up again when the command is
    // written. A problem with the string is reported ahead of one with the target.
    if (reason.empty() && info.operands[0] == OperandKind::Target) targetLabel(instruction.operands.target, reason);
    return reason;
  }

  // The command that writes an instruction other than message, click_wait
  // and new_page, its operands checked.
  std::string commandLine(const Instruction& instruction) const {
    const InstructionOperands& operands = instruction.operands;
    std::string reason;
    switch (instruction.opcode()) {
      case Opcode::NewLine:
        return keywords_.keyword(Command::NewLine) + ":";
      case Opcode::LabelSet:
        // The lookup cannot miss, because readInstructions entered every label_set under this same
        // key.
        return keyword(instruction) + " " + labelName(labelSets_.at(instruction.offset + 2)) + ":";
      case Opcode::LabelJump:
        // operandProblem has already resolved this target, so the result holds a label and can be
        // dereferenced.
        return keyword(instruction) + " " + *targetLabel(operands.target, reason) + ":";
      case Opcode::MenuItem:
        return keyword(instruction) + " " + *targetLabel(operands.target, reason) + "," + operands.text + ":";
      case Opcode::Wait:
      case Opcode::CdPlay:
        return keyword(instruction) + " " + std::to_string(operands.number) + ":";
      default:
        // What is left has either one string operand, such as a file name, or no operand to show.
        if (instruction.info->operands[0] == OperandKind::String) return keyword(instruction) + " " + operands.text + ":";
        return keyword(instruction) + ":";
    }
  }

  std::string keyword(const Instruction& instruction) const {
    return keywords_.keyword(commandOf(instruction.opcode()));
  }

  // A message on a line of its own, with the click wait or new line that
  // follows it when the line still fits the compiler's 1023 bytes with its
  // CR LF.
  void writeMessage(const std::string& text, std::size_t& k) {
    const std::string& quote = keywords_.keyword(Command::Quote);
    std::string line = quote + text + quote;
    // clickWaitForm moves this copy, not k. If the command does not fit on the line, k still
    // points at the click wait or new line, and the next round writes it on its own line.
    std::size_t next = k + 1;
    std::string command;
    if (instructions_[k].opcode() == Opcode::ClickWait) command = clickWaitForm(next);
    if (instructions_[k].opcode() == Opcode::NewLine) command = keywords_.keyword(Command::NewLine) + ":";
    // The 2 is the CR LF. With a two-byte command such as p:, the quoted message may take 1019
    // bytes, so its text 1017.
    if (!command.empty() && line.size() + command.size() + 2 <= LineReader::kMaxPiece) {
      // A message, its click_wait and a new_page end up as one line, and k has then moved by three
      // in all.
      k = next;
      lines_.push_back(line + command);
      return;
    }
    // 1022 bytes would leave the CR alone on the line; 1023 end a piece.
    if (line.size() + 1 == LineReader::kMaxPiece) line.insert(line.begin(), ' ');
    lines_.push_back(std::move(line));
  }

  // p:, r: or w: for the click_wait just taken, with the instruction after
  // it when the command writes that too.
  std::string clickWaitForm(std::size_t& k) {
    // The closing end is never taken, so there is always an instruction at k.
    const Opcode next = instructions_[k].opcode();
    Command command = Command::ClickWait;
    if (next == Opcode::NewPage) command = Command::ClickWaitNewPage;
    if (next == Opcode::NewLine) command = Command::ClickWaitNewLine;
    // Only the two combined commands write the following instruction; after a plain click wait it
    // is left for the next round.
    if (command != Command::ClickWait) ++k;
    return keywords_.keyword(command) + ":";
  }

  // The label a target lands on, or nullopt with the reason.
  std::optional<std::string> targetLabel(std::uint32_t target, std::string& reason) const {
    // The key has to match exactly: a target at the label_set itself, two bytes earlier, is
    // refused.
    const auto found = labelSets_.find(target);
    if (found == labelSets_.end()) {
      reason = "jumps to offset " + std::to_string(target) + ", which is not the position after a label_set";
      return std::nullopt;
    }
    // Label_sets past the limit are still written out; only a jump to one of them is refused.
    if (found->second > LabelTable::kMaxLabels) {
      reason = "jumps to the label_set at offset " + std::to_string(target - 2) + ", the " +
               std::to_string(found->second) + "th of the script; a source can name only the first " +
               std::to_string(LabelTable::kMaxLabels);
      return std::nullopt;
    }
    return labelName(found->second);
  }

  // A view of the caller's bytes, which have to outlive the run.
  std::span<const std::uint8_t> script_;
  TextMask mask_;
  SourceEncoding encoding_;
  CommandKeywords keywords_;
  std::vector<Instruction> instructions_;
  // Each label_set's position (its offset + 2) and its number from 1.
  std::map<std::uint32_t, std::size_t> labelSets_;
  // Without line ends; run() adds CR LF to each.
  std::vector<std::string> lines_;
};

}  // namespace

DecompiledScript decompileScript(std::span<const std::uint8_t> script, TextMask mask, SourceEncoding encoding,
                                 char quote) {
  return Decompiler(script, mask, encoding, quote).run();
}

}  // namespace vex::sclm
