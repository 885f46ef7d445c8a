#pragma once

// The scenario source of a script, when it lies beside the compiled script
// under the script's own name and still compiles to the very same bytes, or
// when it was compiled in memory: then every offset in the script can be
// told as a line of that source, as an editor counts lines, and every label
// by its name.

#include "common/game_path.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/convert/script_translator.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vex {

class SourceMap {
 public:
  // Compiles the source named `scriptName` in the folder as sclm2 would
  // (with the folder's sclm2cmd.dat), then as razodize would, and keeps the
  // first that gives `script`, whose strings are masked with `mask` (a game
  // of another build compiles back with this build's).  nullopt when there
  // is no such source.
  static std::optional<SourceMap> find(const GamePath& folder, std::string_view scriptName,
                                       std::span<const std::uint8_t> script, TextMask mask = TextMask());
  // The source named `scriptName` in the folder as sclm2 compiles it now,
  // whatever the compiled script holds: for a source edited since.
  // nullopt when there is none or it does not compile.
  static std::optional<SourceMap> compile(const GamePath& folder, std::string_view scriptName);
  // A source compiled without an error; `physicalLines` from
  // sclm::physicalLineNumbers of the Shift-JIS source.
  SourceMap(sclm::Translation translation, std::vector<int> physicalLines)
      : translation_(std::move(translation)), physicalLines_(std::move(physicalLines)) {}

  std::span<const std::uint8_t> script() const { return translation_.script; }

  // The line that wrote the instruction at `offset`.
  int lineAt(std::uint32_t offset) const;
  // The comment on the line that wrote the instruction at `offset`, after
  // its semicolon (Shift-JIS); nullopt when the line has none.
  std::optional<std::string_view> commentAt(std::uint32_t offset) const;
  // The labels in the order the source defines them.
  std::span<const sclm::DefinedLabel> labels() const { return translation_.labels; }
  // The name of the label whose jumps land at `position` (Shift-JIS).
  std::optional<std::string> labelAt(std::uint32_t position) const;

 private:
  // The compiler's number of the line that wrote the instruction at
  // `offset`.
  int compilerLineAt(std::uint32_t offset) const;

  sclm::Translation translation_;
  // By the compiler's line number (from 1), whose long lines are pieces.
  std::vector<int> physicalLines_;
};

// The command words in a game folder's sclm2cmd.dat, else the defaults.
sclm::CommandKeywords keywordsOf(const GamePath& folder);

// Where an instruction stands, for messages: "start.txt:12" by its source
// line when there is a source, else "start.txt offset 40".  `where` names
// the script (UTF-8).
std::string describePlace(const std::string& where, const SourceMap* source, std::uint32_t offset);

}  // namespace vex
