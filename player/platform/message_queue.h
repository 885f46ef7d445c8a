#pragma once

// The window's message queue.  Any thread may post; everything else is for
// the window thread.  Waiting for a message is the backend's EventPump,
// because a real backend sleeps in its own event wait: the wake handler lets
// a post from another thread end that sleep.

#include "player/platform/message.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace vex {

class MessageQueue {
 public:
  // Appends a message.  Safe from any thread.
  void post(const Message& message);
  // Appends a message unless one of the same type and first parameter is
  // already queued; true if it was appended.  Safe from any thread.  Timers
  // use it so that their messages never pile up.
  bool postUnlessQueued(const Message& message);

  // The oldest message, left in the queue.
  std::optional<Message> peek() const;
  // Removes and returns the oldest message.
  std::optional<Message> take();
  // Removes every message whose type lies in [first, last]; returns how many.
  std::size_t removeRange(MessageType first, MessageType last);
  bool contains(MessageType type) const;
  bool empty() const;
  std::size_t size() const;

  // Called on the posting thread after every post.  Set it before anything
  // can post from another thread.
  void setWakeHandler(std::function<void()> handler);

 private:
  void wake() const;

  mutable std::mutex mutex_;
  std::deque<Message> messages_;
  std::function<void()> wakeHandler_;
};

}  // namespace vex
