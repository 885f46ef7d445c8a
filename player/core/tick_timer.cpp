/*
 * Keeps one periodic timer and lets a tick through only when the last was acknowledged. stop,
 * pause and start all go through halt, which clears the id and the pending flag.
 */
#include "player/core/tick_timer.h"

namespace vex {

TickTimer::~TickTimer() { stop(); }

TimerId TickTimer::start(std::uint32_t periodMs) {
  stop();
  // Stored after stop, which zeroes it.
  period_ = periodMs;
  timerId_ = timers_.startPeriodic(periodMs, [this] { tick(); });
  return timerId_;
}

void TickTimer::tick() {
  if (pending_.exchange(1) != 0) return;  // the previous tick is still queued or being handled
  if (queue_) queue_->post({MessageType::Tick, timerId_.load()});
}

void TickTimer::stop() {
  halt();
  period_ = 0;
}

void TickTimer::pause() { halt(); }

TimerId TickTimer::resume() {
  if (period_ == 0) return 1;
  return start(period_);
}

void TickTimer::halt() {
  if (timerId_ == 0) return;
  timers_.stop(timerId_);
  timerId_ = 0;
  pending_ = 0;
}

}  // namespace vex
