/*
 * Passes texts between threads under one mutex; a consumer can poll for them or block until some
 * arrive or the queue closes.
 */
#include "player/reading_aids/dropping_queue.h"

#include <utility>

namespace vex {

void DroppingQueue::push(std::string text) {
  {
    const std::lock_guard lock(mutex_);
    // Making room before the push keeps the size within the limit: with limit 2 and a, b queued,
    // pushing c drops a.
    if (texts_.size() == limit_) texts_.pop_front();
    texts_.push_back(std::move(text));
  }
  changed_.notify_one();
}

void DroppingQueue::clear() {
  const std::lock_guard lock(mutex_);
  texts_.clear();
}

std::vector<std::string> DroppingQueue::takeAll() {
  const std::lock_guard lock(mutex_);
  return takeAllLocked();
}

std::optional<std::vector<std::string>> DroppingQueue::waitAndTakeAll() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return closed_ || !texts_.empty(); });
  // Closing wins over queued texts: a waiting consumer gets nullopt even if some are left.
  if (closed_) return std::nullopt;
  return takeAllLocked();
}

void DroppingQueue::close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
}

std::vector<std::string> DroppingQueue::takeAllLocked() {
  std::vector<std::string> taken(std::make_move_iterator(texts_.begin()), std::make_move_iterator(texts_.end()));
  texts_.clear();
  return taken;
}

}  // namespace vex
