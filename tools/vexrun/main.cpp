// vexrun [--shots DIR] [--write-state] [GAMEDIR]: plays the game in GAMEDIR
// (default: the current folder) without a window, answering every wait at
// once, and prints each executed instruction and each message box.  With
// --shots, the screen at every click wait and message box is also written
// into DIR as a PNG.  The player's own files (read flags, save files,
// settings) are read from the game folder but written into a scratch copy
// that goes at the end, unless --write-state lets the run write them into
// the game folder as the player does.

#include "tools/vexrun/headless_runner.h"
#include "tools/vexrun/scratch_state_folder.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

constexpr int kUsageError = 64;

struct Options {
  std::filesystem::path gameFolder = ".";
  std::optional<std::filesystem::path> shotsFolder;
  bool writeState = false;
  bool help = false;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  bool folderGiven = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--shots") {
      if (++k == argc) return std::nullopt;
      options.shotsFolder = argv[k];
    } else if (argument == "--write-state") {
      options.writeState = true;
    } else if (!folderGiven && !argument.starts_with("-")) {
      options.gameFolder = argument;
      folderGiven = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options || options->help) {
    std::fprintf(stderr, "usage: vexrun [--shots DIR] [--write-state] [GAMEDIR]\n");
    return options ? 0 : kUsageError;
  }
  if (!isFolder(options->gameFolder)) {
    std::fprintf(stderr, "vexrun: %s is not a folder\n", options->gameFolder.c_str());
    return kUsageError;
  }
  // Made before the runner, so that it outlasts the game.
  const std::optional<vex::ScratchStateFolder> scratch =
      options->writeState ? std::nullopt : vex::ScratchStateFolder::copyOf(options->gameFolder);
  if (!options->writeState && !scratch) {
    std::fprintf(stderr, "vexrun: cannot make a scratch copy of the game's state files\n");
    return kUsageError;
  }
  vex::HeadlessRunner runner(options->gameFolder, stdout);
  if (scratch) runner.setStateFolder(scratch->path());
  if (options->shotsFolder) {
    std::error_code error;
    std::filesystem::create_directories(*options->shotsFolder, error);
    if (!isFolder(*options->shotsFolder)) {
      std::fprintf(stderr, "vexrun: cannot make the folder %s\n", options->shotsFolder->c_str());
      return kUsageError;
    }
    runner.setShotsFolder(*options->shotsFolder);
  }
  const int status = runner.run();
  if (status == vex::HeadlessRunner::kStalledExitStatus)
    std::fprintf(stderr, "vexrun: the game stopped making progress\n");
  return status;
}
