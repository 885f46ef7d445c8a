#pragma once

// The converter without its dialog:
//   bmp2blp                 opens the dialog
//   bmp2blp FILE.bmp...     converts the named files, in order
//   bmp2blp --all           converts every "*.bmp" of the current folder,
//                           as Search then Convert would
//   bmp2blp --help          prints the usage

#include "boxes/box_reporter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vex::bmp2blp {

struct CommandLine {
  enum class Mode { Dialog, All, Files, Help, Wrong };
  Mode mode = Mode::Dialog;
  std::vector<std::string> files;
  std::string problem;  // for Wrong
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();

// Runs an All or Files command line in the folder. The exit status: 0 when
// every file was converted, 1 after a failure box.
int runConversion(const CommandLine& commandLine, const std::filesystem::path& folder, BoxReporter& boxes);

}  // namespace vex::bmp2blp
