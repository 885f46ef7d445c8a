#pragma once

// The window timer: while it runs, a Timer message with kWindowTimerId is
// posted every period, and at most one of them is ever queued.

#include "player/platform/message_queue.h"
#include "player/platform/timer_service.h"

#include <cstdint>

namespace vex {

class WindowTimer {
 public:
  // Shorter periods are raised to this, as the window system does.
  static constexpr std::uint32_t kMinimumPeriodMs = 10;

  WindowTimer(TimerService& timers, MessageQueue& queue);
  ~WindowTimer();
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;

  // Stops a running timer first.  False if the timer cannot be started.
  bool start(std::uint32_t periodMs);
  void stop();
  bool isRunning() const { return timerId_ != 0; }

 private:
  TimerService& timers_;
  MessageQueue& queue_;
  TimerId timerId_ = 0;
};

}  // namespace vex
