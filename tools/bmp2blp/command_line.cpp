/*
 * Sorts the arguments into one mode without touching the disk, then runs the two converting modes
 * through a ConverterModel. Named files are added in the order given.
 */
#include "tools/bmp2blp/command_line.h"

#include "tools/bmp2blp/converter_model.h"

namespace vex::bmp2blp {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine commandLine;
  if (arguments.empty()) return commandLine;
  // Recognised only when alone: "--help a.bmp" reaches the loop below and is reported as wrong.
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    commandLine.mode = CommandLine::Mode::Help;
    return commandLine;
  }
  if (arguments.size() == 1 && arguments[0] == "--all") {
    commandLine.mode = CommandLine::Mode::All;
    return commandLine;
  }
  for (const std::string& argument : arguments) {
    // One dashed argument rejects the whole line, even after valid names, so files stays empty.
    if (argument.starts_with("-")) {
      commandLine.mode = CommandLine::Mode::Wrong;
      commandLine.problem = "unexpected argument: " + argument;
      return commandLine;
    }
  }
  commandLine.mode = CommandLine::Mode::Files;
  commandLine.files = arguments;
  return commandLine;
}

std::string usageText() {
  return "usage: bmp2blp                 open the converter dialog\n"
         "       bmp2blp FILE.bmp...     convert the named 24-bit BMP files to BLP\n"
         "       bmp2blp --all           convert every *.bmp file of the current folder\n";
}

int runConversion(const CommandLine& commandLine, const std::filesystem::path& folder, BoxReporter& boxes) {
  ConverterModel model(folder, boxes);
  // Only one of these two steps adds anything: files is empty in All mode, and Files mode does not
  // search.
  if (commandLine.mode == CommandLine::Mode::All) model.search();
  for (const std::string& file : commandLine.files) model.add(file);
  return model.convert() ? 0 : 1;
}

}  // namespace vex::bmp2blp
