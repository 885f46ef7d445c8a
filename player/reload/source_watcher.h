#pragma once

// Watches a game folder for its sources being saved (vex091 --watch): a
// thread sleeps in the kernel's inotify until a file is written and closed
// or moved into the folder (as editors save), and posts one SourcesSaved
// message for a file named as one of the sources; messages never pile up.

#include "player/platform/message_queue.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace vex {

class SourceWatcher {
 public:
  // `names` are the sources' file names (Shift-JIS or UTF-8), letter case
  // ignored.
  SourceWatcher(const std::filesystem::path& folder, const std::vector<std::string>& names, MessageQueue& queue);
  ~SourceWatcher();
  SourceWatcher(const SourceWatcher&) = delete;
  SourceWatcher& operator=(const SourceWatcher&) = delete;

  // False when the folder cannot be watched.
  bool watching() const { return thread_.joinable(); }

 private:
  void run();
  bool isSource(std::string_view fileName) const;

  MessageQueue& queue_;
  std::vector<std::string> names_;  // lower case, in both encodings
  int inotify_ = -1;
  int stop_ = -1;  // an eventfd that ends the thread
  std::thread thread_;
};

}  // namespace vex
