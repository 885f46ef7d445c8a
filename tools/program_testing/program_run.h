#pragma once

// Runs one of the built programs to its end and keeps what it printed.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vex::testing {

struct ProgramRun {
  // The program's name in the build's bin folder, then its arguments.
  std::vector<std::string> arguments;
  std::filesystem::path folder = ".";
  // Variables to set, or (nullopt) to remove, over the test's environment.
  std::map<std::string, std::optional<std::string>> environment;
};

struct ProgramResult {
  int status = -1;  // the exit status; -1 if it was killed or never ran
  std::string out;
  std::string err;
};

// The build's bin folder, where the test programs are built beside the
// programs they run.
std::filesystem::path binaryFolder();

// Runs the program and waits for it, at most 60 seconds before killing it.
ProgramResult runProgram(const ProgramRun& run);

}  // namespace vex::testing
