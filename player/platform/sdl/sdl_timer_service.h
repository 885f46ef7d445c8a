#pragma once

// Periodic callbacks run by the event pump on the window thread, when a
// timer is due: the pump sleeps until the next one, so a timer costs one
// wake-up per period and no thread of its own.  One service per process.

#include "player/platform/timer_service.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace vex {

class SdlTimerService final : public TimerService {
 public:
  // Times are SDL ticks in milliseconds.
  TimerId startPeriodic(std::uint32_t periodMs, std::function<void()> callback) override;
  void stop(TimerId id) override;

  // Runs the callback of every timer due at `now`, each once, and schedules
  // its next period.
  void fireDue(std::uint64_t now);
  // Milliseconds from `now` until the next timer is due (0 if one is due);
  // nullopt while no timer runs.
  std::optional<std::uint32_t> untilNext(std::uint64_t now) const;

 private:
  struct Entry {
    std::uint32_t periodMs = 0;
    std::uint64_t due = 0;
    std::function<void()> callback;
  };

  std::map<TimerId, Entry> entries_;
  TimerId lastId_ = 0;
};

}  // namespace vex
