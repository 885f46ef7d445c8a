#pragma once

// The scripts of the compiled script a game folder plays, read without
// playing, each with its source map when its source lies beside it.

#include "common/compiled_script.h"
#include "authoring/routes/route_map.h"
#include "compiler/convert/source_map.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex {

class GameScripts {
 public:
  struct Script {
    std::uint16_t index = 0;  // as the runner numbers it
    std::string name;         // Shift-JIS
    std::vector<std::uint8_t> bytes;
    std::optional<SourceMap> source;
  };

  // The first "*.asm" of the folder in name order, as the player picks it;
  // nullopt when there is none or it is not a compiled script.  Scripts
  // that lie beyond the file are left out.
  static std::optional<GameScripts> read(const std::filesystem::path& gameFolder);

  // In directory order.
  const std::vector<Script>& scripts() const { return scripts_; }
  // What the scripts' strings are masked with.
  TextMask textMask() const { return textMask_; }
  // The scripts the runner can be in: the first entry of each index.
  std::vector<const Script*> playedScripts() const;
  // The script the runner numbers `index`; null for none.
  const Script* find(std::uint16_t index) const;
  // "start.txt:12", or "start.txt offset 40" without a source map (UTF-8).
  std::string describe(const InstructionPlace& place) const;
  // The source line of the place, or nullopt without a source map.
  std::optional<int> lineOf(const InstructionPlace& place) const;

 private:
  std::vector<Script> scripts_;
  TextMask textMask_;
};

}  // namespace vex
