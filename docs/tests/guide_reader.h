#pragma once

// Reads the examples out of docs/authoring.md.  An example is marked by an
// HTML comment right before a fenced block, which a reader of the guide does
// not see:
//
//   <!-- example: NAME FILE [razodize] -->   a file of example NAME
//   <!-- vexrun: NAME [OPTION...] [status=N] -->
//                                            what `vexrun [OPTION...]` prints,
//                                            ending with status N (default 0)
//   <!-- check: NAME -->                     what `vexrun --check` prints
//   <!-- check-sources: NAME -->             what `vexrun --check --sources`
//                                            prints for the example's sources
//   <!-- sclm2: NAME -->                     what the compiler prints on
//                                            standard error when it fails
//   <!-- decompiled: NAME FILE -->           what `sclm2 --decompile
//                                            --encoding utf-8` writes for FILE
//   <!-- pot: NAME -->                       what `sclm2 --extract-text` prints
//   <!-- po: NAME FILE -->                   a translation of the template
//   <!-- translated: NAME -->                what vexrun prints of the game
//                                            that `sclm2 --translate` makes with it

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex::testing {

struct GuideFile {
  std::string name;
  std::string text;  // UTF-8, LF line ends, as the guide shows it
};

struct GuideExample {
  std::string name;
  std::string compiler = "sclm2";
  std::vector<GuideFile> files;
  std::vector<std::string> vexrunOptions;
  int playStatus = 0;
  std::optional<std::string> trace;
  std::optional<std::string> problems;
  std::optional<std::string> sourceProblems;
  std::optional<std::string> compileError;
  std::vector<GuideFile> decompiled;
  std::optional<std::string> textTemplate;
  std::optional<GuideFile> translation;
  std::optional<std::string> translatedTrace;
};

// The examples in the order the guide first names them.  A mark that
// cannot be read, or an output for an example with no file, is reported in
// `mistakes`.
std::vector<GuideExample> readGuide(const std::filesystem::path& guide, std::vector<std::string>& mistakes);

}  // namespace vex::testing
