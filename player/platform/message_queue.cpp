/*
 * Keeps messages in arrival order in a deque guarded by one mutex, which each access to the deque
 * or the handler takes. The two posting methods append under the lock, release it and then call
 * wake, which runs the handler on the posting thread.
 */
#include "player/platform/message_queue.h"

#include <algorithm>

namespace vex {

void MessageQueue::post(const Message& message) {
  {
    std::lock_guard lock(mutex_);
    messages_.push_back(message);
  }
  // Called after the block has released the lock, because wake takes the same non-recursive mutex.
  wake();
}

bool MessageQueue::postUnlessQueued(const Message& message) {
  {
    std::lock_guard lock(mutex_);
    const bool queued = std::any_of(messages_.begin(), messages_.end(), [&](const Message& m) {
      // The second parameter is ignored: a queued Timer message with first parameter 1000 keeps
      // out another with 1000, and the queued one stays unchanged.
      return m.type == message.type && m.first == message.first;
    });
    if (queued) return false;
    messages_.push_back(message);
  }
  wake();
  return true;
}

std::optional<Message> MessageQueue::peek() const {
  std::lock_guard lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  return messages_.front();
}

std::optional<Message> MessageQueue::take() {
  std::lock_guard lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  Message message = messages_.front();
  messages_.pop_front();
  return message;
}

std::size_t MessageQueue::removeRange(MessageType first, MessageType last) {
  std::lock_guard lock(mutex_);
  return std::erase_if(messages_, [&](const Message& m) { return isInRange(m.type, first, last); });
}

bool MessageQueue::contains(MessageType type) const {
  std::lock_guard lock(mutex_);
  return std::any_of(messages_.begin(), messages_.end(), [&](const Message& m) { return m.type == type; });
}

bool MessageQueue::empty() const {
  std::lock_guard lock(mutex_);
  return messages_.empty();
}

std::size_t MessageQueue::size() const {
  std::lock_guard lock(mutex_);
  return messages_.size();
}

void MessageQueue::setWakeHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  wakeHandler_ = std::move(handler);
}

void MessageQueue::wake() const {
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    // Copied so that the handler runs with the mutex free and may use the queue itself.
    handler = wakeHandler_;
  }
  if (handler) handler();
}

}  // namespace vex
