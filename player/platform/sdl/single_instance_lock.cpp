/*
 * Takes an exclusive, non-blocking flock on a file that is made when needed and left in place, so
 * the lock and not the file's existence marks a running copy.
 */
#include "player/platform/sdl/single_instance_lock.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vex {

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path path = folder / name;
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor_ < 0) {
    acquired_ = true;
    return;
  }
  int result = 0;
  do {
    result = ::flock(descriptor_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  // Only EWOULDBLOCK means another holder has it; after any other failure the player still starts.
  acquired_ = result == 0 || errno != EWOULDBLOCK;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::filesystem::path SingleInstanceLock::runtimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return runtime;
  return "/tmp";
}

}  // namespace vex
