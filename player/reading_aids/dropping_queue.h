#pragma once

// Texts handed from the game's thread to a worker thread.  It holds at most
// `limit` of them: when the worker falls behind, the oldest go, so the game
// never waits for a slow or absent reader.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vex {

class DroppingQueue {
 public:
  explicit DroppingQueue(std::size_t limit) : limit_(limit) {}

  void push(std::string text);
  void clear();
  // Everything queued, oldest first; empty when nothing is.
  std::vector<std::string> takeAll();
  // Waits until something is queued, then takes it all; nullopt once the
  // queue is closed.
  std::optional<std::vector<std::string>> waitAndTakeAll();
  // Wakes a waiting worker for good.
  void close();

 private:
  std::vector<std::string> takeAllLocked();

  const std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> texts_;
  bool closed_ = false;
};

}  // namespace vex
