/*
 * Reads a list of times line by line and stamps them on the files named under the game folder,
 * counting the successes.
 */
#include "player/web/file_times.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vex {

int restoreFileTimes(const std::filesystem::path& gameFolder, const std::filesystem::path& list) {
  std::ifstream lines(list);
  int set = 0;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    long long seconds = 0;
    long nanoseconds = 0;
    std::string name;
    // Malformed lines are skipped. The name is the rest of the line, so `12 0 a b.txt` names `a
    // b.txt`.
    if (!(fields >> seconds >> nanoseconds) || !std::getline(fields >> std::ws, name) || name.empty()) continue;
    const std::filesystem::path file = gameFolder / std::filesystem::path(name).relative_path();
    const timespec times[2] = {{time_t(seconds), nanoseconds}, {time_t(seconds), nanoseconds}};
    if (utimensat(AT_FDCWD, file.c_str(), times, 0) == 0) ++set;
  }
  return set;
}

}  // namespace vex
