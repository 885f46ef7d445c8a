#pragma once

// Keeps a second copy of the player from running: an advisory lock on a file
// in the user's runtime folder, held until the process ends.

#include <filesystem>
#include <string_view>

namespace vex {

class SingleInstanceLock {
 public:
  // Locks `name` in `folder`.  Check acquired().
  SingleInstanceLock(const std::filesystem::path& folder, std::string_view name);
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  ~SingleInstanceLock();

  // $XDG_RUNTIME_DIR, else /tmp.
  static std::filesystem::path runtimeFolder();

  // False when another holder has the lock.  A lock file that cannot be made
  // at all does not keep the player from running.
  bool acquired() const { return acquired_; }

 private:
  int descriptor_ = -1;
  bool acquired_ = false;
};

}  // namespace vex
