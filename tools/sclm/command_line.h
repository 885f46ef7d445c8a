#pragma once

// The tools' command line, for builds and scripts in the current folder:
//   sclm2 [-o NAME] SOURCE...   convert every source in order, link NAME.asm
//   sclm2 --saved               convert and link the list kept in razoDize.dat
//   sclm2 --help                print the usage
// --encoding sjis|utf-8|auto says how the sources are read (default auto).
// Without arguments the program opens its window instead.

#include "common/game_path.h"
#include "boxes/box_reporter.h"
#include "compiler/source/source_encoding.h"
#include "compiler/convert/tool_variant.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

struct CommandLine {
  enum class Mode { Window, Help, Build, Saved, Invalid };

  Mode mode = Mode::Window;
  std::string outputName = "script";     // Shift-JIS
  std::vector<std::string> sourceNames;  // Shift-JIS, in link order
  SourceEncoding encoding = SourceEncoding::Auto;
  std::string problem;  // for Invalid: what was wrong, UTF-8

  // `arguments` without the program name, as UTF-8.
  static CommandLine parse(std::span<const std::string_view> arguments);

 private:
  // -o or --encoding with its value; what is wrong with it, or "".
  std::string setOption(std::string_view option, std::string_view value);
};

// The usage text for the variant, UTF-8.
std::string usageText(ToolVariant variant);

// Runs a Build or Saved command line in `folder`: reads the keywords as the
// window does on opening, converts and links, writes no settings file.
// The exit status: 0 after the success box, 1 after a failure box.
int runCommandLine(ToolVariant variant, const CommandLine& commandLine, const GamePath& folder, BoxReporter& reporter);

}  // namespace vex::sclm
