/*
 * Keeps the running timers in an unsorted vector and searches it for the earliest due one before
 * each step. fireUntil moves the shared clock to that moment, sets the timer's next due time and
 * runs its callback, repeating until nothing is due in the span.
 */
#include "player/platform/headless/headless_timer_service.h"

#include <algorithm>

namespace vex {

TimerId HeadlessTimerService::startPeriodic(std::uint32_t periodMs, std::function<void()> callback) {
  // A zero period would never move the due time on, and fireUntil would loop forever.
  if (periodMs == 0 || !callback) return 0;
  timers_.push_back({++lastId_, periodMs, clock_.now() + periodMs, std::move(callback)});
  return lastId_;
}

void HeadlessTimerService::stop(TimerId id) {
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

std::size_t HeadlessTimerService::earliest() const {
  const auto it = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
    return a.due < b.due || (a.due == b.due && a.id < b.id);
  });
  return std::size_t(it - timers_.begin());
}

std::optional<std::uint64_t> HeadlessTimerService::nextDue() const {
  const std::size_t index = earliest();
  if (index == timers_.size()) return std::nullopt;
  return timers_[index].due;
}

void HeadlessTimerService::fireUntil(std::uint64_t until) {
  for (std::size_t index = earliest(); index < timers_.size() && timers_[index].due <= until; index = earliest()) {
    Timer& timer = timers_[index];
    // A callback may itself have moved the clock further; max keeps time from running backwards.
    clock_.setNow(std::max(clock_.now(), timer.due));
    // Counting from the due time, not from now, keeps the period free of drift. It must happen
    // before the callback, after which the reference may dangle.
    timer.due += timer.period;
    // The callback may start or stop timers, which moves the vector, so it
    // runs from a copy.
    const std::function<void()> callback = timer.callback;
    callback();
  }
  clock_.setNow(std::max(clock_.now(), until));
}

std::uint32_t HeadlessTimerService::periodOf(TimerId id) const {
  const auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
  return it == timers_.end() ? 0 : it->period;
}

}  // namespace vex
