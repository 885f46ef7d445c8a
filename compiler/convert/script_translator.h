#pragma once

// Translates one scenario source into one script: line by line, item by
// item, then the closing end byte and the jump targets.

#include "common/script_builder.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/convert/label_table.h"
#include "compiler/source/sclm_text.h"
#include "compiler/source/source_cursor.h"
#include "compiler/convert/tool_variant.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

struct TranslationError {
  SclmText text;
  int lineNumber;

  // "%d行目\n" and the text, as the box shows it.
  std::string message() const;
};

// Where the instructions of one source line begin in the script.
struct SourceLine {
  std::uint32_t offset;
  int lineNumber;
};

// A label by its name, and the position its jumps land at.
struct DefinedLabel {
  std::string name;  // Shift-JIS
  std::uint32_t position;
};

// The comment of a line: the bytes after its semicolon (Shift-JIS).
struct SourceComment {
  int lineNumber;
  std::string text;
};

struct Translation {
  std::vector<std::uint8_t> script;  // complete only without an error
  std::optional<TranslationError> error;
  // Every line that wrote instructions, in order, so that an offset in the
  // script can be traced back to its line.
  std::vector<SourceLine> lines;
  std::vector<DefinedLabel> labels;
  std::vector<SourceComment> comments;
};

// A failure as a caller that goes on after it sees it: the message, and
// what the translator had read when it failed.
struct LineFailure {
  TranslationError error;
  // The line (at most 1023 bytes, Shift-JIS) and where in it the item that
  // failed starts; an empty line for a jump whose label is not defined.
  std::string_view line;
  std::size_t itemStart = 0;
  // The item's command word, when it had got as far as one.
  std::string_view word;
  // The text of the line's last message before the item, and where the
  // item after it could start (just after its closing quote).
  std::optional<std::string_view> messageBefore;
  std::size_t messageEnd = 0;
  // The label a jump or a choice item names, when it is not defined.
  std::string_view missingLabel;
};

class ScriptTranslator {
 public:
  using FailureSink = std::function<void(const LineFailure&)>;

  // razodize ignores `keywords` and uses the defaults with its own forms.
  ScriptTranslator(ToolVariant variant, const CommandKeywords& keywords);

  // Stops at the first failure, as the tools do.
  Translation translate(std::span<const std::uint8_t> source);
  // Goes on at the next line after a failure, and past every jump to a
  // label that is not defined, telling `onFailure` of each.  The result is
  // as translate()'s would be, with the first failure as its error.
  Translation translateAll(std::span<const std::uint8_t> source, const FailureSink& onFailure);

 private:
  bool translateLine(std::string_view line);
  bool readItem(SourceCursor& cursor);
  bool readCommand(SourceCursor& cursor);
  bool readReducedForm(SourceCursor& cursor, char lead);
  bool writeCommand(Command command, SourceCursor& cursor);

  // The commands grouped by their syntax.
  bool writeClickWait(Command command, SourceCursor& cursor);
  bool writeSimple(Opcode opcode, SourceCursor& cursor);
  bool writeFileCommand(Opcode opcode, SourceCursor& cursor);
  bool writeFileOperand(Opcode opcode, SourceCursor& cursor);
  bool writeNumberCommand(Opcode opcode, SourceCursor& cursor);
  bool writeWindowTitle(SourceCursor& cursor);
  bool writeLabelSet(SourceCursor& cursor);
  bool writeLabelJump(SourceCursor& cursor);
  bool writeMenuItem(SourceCursor& cursor);

  Translation translate(std::span<const std::uint8_t> source, const FailureSink* onFailure);
  LineFailure failureOn(std::string_view line) const;
  bool resolveReferences(std::vector<std::uint8_t>& script, const FailureSink* onFailure);
  Translation failedTranslation() const;
  bool fail(SclmText text);
  bool fail(SclmText text, int lineNumber);

  ToolVariant variant_;
  CommandKeywords keywords_;
  ScriptBuilder builder_;
  LabelTable labels_;
  std::vector<SourceLine> lines_;
  std::vector<DefinedLabel> definedLabels_;
  std::vector<SourceComment> comments_;
  int lineNumber_ = 1;
  std::optional<TranslationError> error_;
  // What failureOn tells of the current line.
  std::size_t itemStart_ = 0;
  std::string_view word_;
  std::optional<std::string_view> messageBefore_;
  std::size_t messageEnd_ = 0;
};

}  // namespace vex::sclm
