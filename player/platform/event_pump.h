#pragma once

namespace vex {

// Feeds the message queue from the machine.
class EventPump {
 public:
  virtual ~EventPump() = default;

  // Moves the events that have arrived into the message queue, without waiting.
  virtual void pollEvents() = 0;
  // Sleeps until an event arrives or a message is posted to the queue, and
  // moves what arrived into the queue.  Returns false if nothing can ever
  // arrive any more (only a headless run without pending timers or input).
  virtual bool waitEvents() = 0;
};

}  // namespace vex
