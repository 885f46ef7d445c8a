/*
 * Keeps at most one periodic timer of the service running, whose callback posts the window's Timer
 * message.
 */
#include "player/platform/window_timer.h"

#include <algorithm>

namespace vex {

WindowTimer::WindowTimer(TimerService& timers, MessageQueue& queue) : timers_(timers), queue_(queue) {}

WindowTimer::~WindowTimer() { stop(); }

bool WindowTimer::start(std::uint32_t periodMs) {
  stop();
  // The callback captures the queue and not this, so it touches no member of WindowTimer.
  MessageQueue& queue = queue_;
  timerId_ = timers_.startPeriodic(std::max(periodMs, kMinimumPeriodMs), [&queue] {
    queue.postUnlessQueued({MessageType::Timer, kWindowTimerId, 0});
  });
  return timerId_ != 0;
}

void WindowTimer::stop() {
  if (timerId_ == 0) return;
  timers_.stop(timerId_);
  timerId_ = 0;
}

}  // namespace vex
