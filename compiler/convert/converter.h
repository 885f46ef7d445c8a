#pragma once

// Converts one source file of the working folder into its intermediate file
// (the part of its name before the first full stop, plus ".obj").  Every
// problem is shown in a box titled "処理中のファイル：" and the file's name.

#include "common/game_path.h"
#include "boxes/box_reporter.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/convert/script_translator.h"
#include "compiler/source/source_encoding.h"
#include "compiler/convert/tool_variant.h"

#include <string>
#include <string_view>

namespace vex::sclm {

// "scene1.txt" gives "scene1.obj", "ch1.final.txt" gives "ch1.obj".
std::string intermediateFileName(std::string_view sourceName);

class Converter {
 public:
  Converter(ToolVariant variant, const CommandKeywords& keywords, BoxReporter& reporter,
            SourceEncoding encoding = SourceEncoding::Auto);

  // Converts `sourceName` (Shift-JIS, relative to the folder), read in the
  // encoding given (Auto: as guessed for each file).  The
  // intermediate file is written only when the whole source converted; on
  // any failure an older one stays as it was.
  bool convert(const GamePath& folder, std::string_view sourceName);

 private:
  bool report(std::string_view text);

  ScriptTranslator translator_;
  BoxReporter& reporter_;
  SourceEncoding encoding_;
  std::string caption_;
};

}  // namespace vex::sclm
