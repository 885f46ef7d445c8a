#pragma once

// vexrun --check --sources: compiles scenario sources in memory, in the
// order given, as sclm2 does (with the game folder's sclm2cmd.dat, each file
// in its guessed or given encoding), writes nothing, and tells every error
// of every file: "FILE:LINE: error: ..." in English, lines counted as an
// editor counts them.  After a failing line it goes on at the next one.

#include "common/game_path.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/source/source_encoding.h"
#include "compiler/convert/source_map.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex {

struct CompiledSources {
  std::vector<std::string> errors;  // file by file, each in line order
  // When every file compiled: the compiled script, linked in the order
  // given under the files' names, and for each script its file as named on
  // the command line and the map of its lines.
  std::optional<std::vector<std::uint8_t>> image;
  std::vector<std::string> files;
  std::vector<SourceMap> maps;
};

class SourceCompiler {
 public:
  SourceCompiler(const GamePath& gameFolder, sclm::SourceEncoding encoding);

  CompiledSources compile(const std::vector<std::filesystem::path>& files);

 private:
  // Adds the file's errors; the translation and its lines when it compiled.
  std::optional<SourceMap> compileFile(const std::filesystem::path& file);

  sclm::CommandKeywords keywords_;
  sclm::SourceEncoding encoding_;
  std::vector<std::string> errors_;
};

}  // namespace vex
