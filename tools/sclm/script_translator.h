#pragma once

// Translates one scenario source into one script: line by line, item by
// item, then the closing end byte and the jump targets.

#include "common/script_builder.h"
#include "tools/sclm/command_keywords.h"
#include "tools/sclm/label_table.h"
#include "tools/sclm/sclm_text.h"
#include "tools/sclm/source_cursor.h"
#include "tools/sclm/tool_variant.h"

#include <cstdint>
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

struct Translation {
  std::vector<std::uint8_t> script;  // complete only without an error
  std::optional<TranslationError> error;
  // Every line that wrote instructions, in order, so that an offset in the
  // script can be traced back to its line.
  std::vector<SourceLine> lines;
  std::vector<DefinedLabel> labels;
};

class ScriptTranslator {
 public:
  // razodize ignores `keywords` and uses the defaults with its own forms.
  ScriptTranslator(ToolVariant variant, const CommandKeywords& keywords);

  Translation translate(std::span<const std::uint8_t> source);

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

  bool resolveReferences(std::vector<std::uint8_t>& script);
  Translation failedTranslation() const;
  bool fail(SclmText text);
  bool fail(SclmText text, int lineNumber);

  ToolVariant variant_;
  CommandKeywords keywords_;
  ScriptBuilder builder_;
  LabelTable labels_;
  std::vector<SourceLine> lines_;
  std::vector<DefinedLabel> definedLabels_;
  int lineNumber_ = 1;
  std::optional<TranslationError> error_;
};

}  // namespace vex::sclm
