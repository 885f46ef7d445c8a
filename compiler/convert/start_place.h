#pragma once

// Where a game starts when an author names a place in a source: "FILE:LINE"
// opens the page holding that line (at the nearest page start at or before
// it), "FILE:LABEL" the label.  The source must lie beside the compiled
// script under its script's name and still compile to it.

#include "common/compiled_script.h"
#include "common/game_path.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vex {

class SourceMap;

struct StartPlace {
  std::size_t script;    // the script's position in the directory
  std::uint32_t offset;  // an instruction start in that script
};

// `where` is UTF-8 as typed; `compiledScript` the game's compiled script
// file.  The error is a sentence in English naming what is wrong.
std::variant<StartPlace, std::string> findStartPlace(const GamePath& folder,
                                                     const std::filesystem::path& compiledScript,
                                                     std::string_view where);

// The nearest page start at or before the first instruction that `line` (as
// the source map counts it) or a later line wrote; nullopt past the last.
std::optional<std::uint32_t> pageStartOfLine(std::span<const std::uint8_t> script, const SourceMap& map, int line);

}  // namespace vex
