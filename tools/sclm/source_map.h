#pragma once

// The scenario source of a script, when it lies beside the compiled script
// under the script's own name and still compiles to the very same bytes:
// then every offset in the script can be told as a line of that source, and
// every label by its name.

#include "common/game_path.h"
#include "tools/sclm/script_translator.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vex {

class SourceMap {
 public:
  // Compiles the source named `scriptName` in the folder as sclm2 would
  // (with the folder's sclm2cmd.dat), then as razodize would, and keeps the
  // first that gives `script`.  nullopt when there is no such source.
  static std::optional<SourceMap> find(const GamePath& folder, std::string_view scriptName,
                                       std::span<const std::uint8_t> script);

  // The line that wrote the instruction at `offset`.
  int lineAt(std::uint32_t offset) const;
  // The name of the label whose jumps land at `position` (Shift-JIS).
  std::optional<std::string> labelAt(std::uint32_t position) const;

 private:
  explicit SourceMap(sclm::Translation translation) : translation_(std::move(translation)) {}

  sclm::Translation translation_;
};

}  // namespace vex
