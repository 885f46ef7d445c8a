/*
 * Makes a private folder, fills it through copyStateFiles and ties its lifetime to the returned
 * object. Each new copy first sweeps `parent` for folders whose names hold the id of a process
 * that no longer exists.
 */
#include "authoring/play/scratch_state_folder.h"

#include "authoring/play/state_file_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vex {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNamePrefix = "vexrun-state-";

// "vexrun-state-<process id>-XXXXXX": the run that made the folder.
std::optional<pid_t> ownerOf(const std::string& name) {
  if (!name.starts_with(kNamePrefix)) return std::nullopt;
  const std::string rest = name.substr(kNamePrefix.size());
  const std::size_t dash = rest.find('-');
  // The first character that is no digit must be the dash: "123-abc" gives 123, while "12x-abc"
  // and "-abc" are refused.
  if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash) return std::nullopt;
  return pid_t(std::strtol(rest.substr(0, dash).c_str(), nullptr, 10));
}

// Removes the folders of this user's runs in `parent` whose process has
// ended: each run removes its own folder, so those were killed.
void removeAbandonedFolders(const fs::path& parent) {
  std::error_code error;
  for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
    const auto owner = ownerOf(it->path().filename().string());
    struct stat status {};
    // lstat looks at the entry itself, so a link to a folder is passed over.
    if (!owner || ::lstat(it->path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid()) {
      continue;
    }
    // Signal 0 only asks whether the process exists. Any error but ESRCH, such as EPERM for
    // another user's process, leaves the folder alone.
    if (::kill(*owner, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

}  // namespace

std::optional<ScratchStateFolder> ScratchStateFolder::copyOf(const fs::path& gameFolder) {
  return copyOf(gameFolder, fs::temp_directory_path());
}

std::optional<ScratchStateFolder> ScratchStateFolder::copyOf(const fs::path& gameFolder, const fs::path& parent) {
  removeAbandonedFolders(parent);
  std::string pattern = (parent / (std::string(kNamePrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's in `pattern`.
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  ScratchStateFolder folder{fs::path(pattern)};
  // Returning here destroys `folder`, which removes a half-made copy.
  if (!copyStateFiles(gameFolder, folder.path())) return std::nullopt;
  return folder;
}

ScratchStateFolder::~ScratchStateFolder() {
  // A moved-from object has an empty path and owns nothing.
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace vex
