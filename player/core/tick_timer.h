#pragma once

// The timer that paces text display.  Its callback may run on the timer
// service's own thread and only posts a Tick message; the pending flag lets at
// most one Tick be queued, so ticks never pile up while the window thread is
// busy.  Every operation but the callback runs on the window thread.

#include "player/platform/message_queue.h"
#include "player/platform/timer_service.h"

#include <atomic>
#include <cstdint>

namespace vex {

class TickTimer {
 public:
  explicit TickTimer(TimerService& timers) : timers_(timers) {}
  ~TickTimer();
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  // Where ticks are posted.  Set before the first start.
  void setWindow(MessageQueue* queue) { queue_ = queue; }
  // Stops a running timer, then ticks every periodMs.  Returns the timer's
  // id, 0 if it could not start.
  TimerId start(std::uint32_t periodMs);
  void stop();
  // As stop, but the period is kept for resume.
  void pause();
  // Starts again with the kept period; returns its id, or 1 if there is none.
  TimerId resume();
  // After a tick has been handled: lets the next one be posted.
  void acknowledge() { pending_.exchange(0); }

  std::uint32_t period() const { return period_; }
  bool isRunning() const { return timerId_ != 0; }

 private:
  void tick();
  void halt();

  TimerService& timers_;
  MessageQueue* queue_ = nullptr;
  std::atomic<TimerId> timerId_ = 0;
  std::atomic<std::int32_t> pending_ = 0;
  std::uint32_t period_ = 0;
};

}  // namespace vex
