// vexrun [GAMEDIR]: plays the game in GAMEDIR (default: the current folder)
// without a window, answering every wait at once, and prints each executed
// instruction and each message box.

#include "tools/vexrun/headless_runner.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0))) {
    std::fprintf(stderr, "usage: vexrun [GAMEDIR]\n");
    return argc > 2 ? 64 : 0;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : ".";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "vexrun: %s is not a folder\n", folder.c_str());
    return 64;
  }
  vex::HeadlessRunner runner(folder, stdout);
  const int status = runner.run();
  if (status == vex::HeadlessRunner::kStalledExitStatus)
    std::fprintf(stderr, "vexrun: the game stopped making progress\n");
  return status;
}
