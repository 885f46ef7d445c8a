#pragma once

// Periodic timers on virtual time.  Nothing fires by itself: fireUntil runs
// every callback that falls due up to a moment, in time order, with the clock
// set to the moment each one is due.

#include "player/platform/headless/virtual_clock.h"
#include "player/platform/timer_service.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vex {

class HeadlessTimerService final : public TimerService {
 public:
  explicit HeadlessTimerService(VirtualClock& clock) : clock_(clock) {}

  TimerId startPeriodic(std::uint32_t periodMs, std::function<void()> callback) override;
  void stop(TimerId id) override;

  // When the next callback falls due; nullopt while no timer runs.
  std::optional<std::uint64_t> nextDue() const;
  // Runs every callback due at or before `until`, earliest first (timers due
  // at the same moment in the order they were started), then sets the clock
  // to `until`.
  void fireUntil(std::uint64_t until);
  std::size_t runningCount() const { return timers_.size(); }
  // The period of a running timer, 0 if the id is not running.
  std::uint32_t periodOf(TimerId id) const;

 private:
  struct Timer {
    TimerId id;
    std::uint32_t period;
    std::uint64_t due;
    std::function<void()> callback;
  };

  // Index of the timer due first, timers_.size() if none runs.
  std::size_t earliest() const;

  VirtualClock& clock_;
  std::vector<Timer> timers_;
  TimerId lastId_ = 0;
};

}  // namespace vex
