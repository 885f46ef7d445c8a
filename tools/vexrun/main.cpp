// vexrun [--shots DIR] [GAMEDIR]: plays the game in GAMEDIR (default: the
// current folder) without a window, answering every wait at once, and prints
// each executed instruction and each message box.  With --shots, the screen
// at every click wait and message box is also written into DIR as a PNG.
// vexrun --check [GAMEDIR] lists the game's problems without playing it.

#include "tools/vexrun/game_checker.h"
#include "tools/vexrun/headless_runner.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

constexpr int kUsageError = 64;

struct Options {
  std::filesystem::path gameFolder = ".";
  std::optional<std::filesystem::path> shotsFolder;
  bool help = false;
  bool check = false;
};

constexpr const char* kUsage =
    "usage: vexrun [--shots DIR] [GAMEDIR]\n"
    "       vexrun --check [GAMEDIR]\n"
    "\n"
    "Plays the game in GAMEDIR (default: the current folder) without a window,\n"
    "answering every wait at once, and prints each instruction and message box.\n"
    "  --shots DIR  also writes the screen at every click wait and box into DIR\n"
    "  --check      lists what a player would miss (pictures, sounds, scripts,\n"
    "               labels, long choices and pages) without playing; status 1 if any\n";

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  bool folderGiven = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--check") {
      options.check = true;
    } else if (argument == "--shots") {
      if (++k == argc) return std::nullopt;
      options.shotsFolder = argv[k];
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
    std::fputs(kUsage, options ? stdout : stderr);
    return options ? 0 : kUsageError;
  }
  if (!isFolder(options->gameFolder)) {
    std::fprintf(stderr, "vexrun: %s is not a folder\n", options->gameFolder.c_str());
    return kUsageError;
  }
  if (options->check) return vex::checkGame(options->gameFolder, stdout);
  vex::HeadlessRunner runner(options->gameFolder, stdout);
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
