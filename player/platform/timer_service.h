#pragma once

// Periodic callbacks: what the tick timer and the window timer are built on.

#include <cstdint>
#include <functional>

namespace vex {

// 0 stands for no timer.
using TimerId = std::uint32_t;

class TimerService {
 public:
  virtual ~TimerService() = default;

  // Calls `callback` every periodMs milliseconds until the timer is stopped,
  // from the event pump or from another thread, as the service chooses.
  // Returns 0 if it cannot start.  The callback must do no more than touch
  // atomics and post messages.
  virtual TimerId startPeriodic(std::uint32_t periodMs, std::function<void()> callback) = 0;
  // Stops the timer.  When stop returns, its callback is not running and
  // never runs again.  Unknown ids are ignored.
  virtual void stop(TimerId id) = 0;
};

}  // namespace vex
