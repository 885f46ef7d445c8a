#include "player/platform/sdl/sdl_timer_service.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace vex {

namespace {

// A wait that ends a millisecond early, as the millisecond clock rounds,
// still finds its timer due rather than waking once more.
constexpr std::uint64_t kEarlinessMs = 1;

}  // namespace

TimerId SdlTimerService::startPeriodic(std::uint32_t periodMs, std::function<void()> callback) {
  if (periodMs == 0 || !callback) return 0;
  const TimerId id = ++lastId_;
  entries_[id] = {periodMs, SDL_GetTicks64() + periodMs, std::move(callback)};
  return id;
}

void SdlTimerService::stop(TimerId id) { entries_.erase(id); }

void SdlTimerService::fireDue(std::uint64_t now) {
  // A callback may stop or start timers, so the due ones are found first.
  std::vector<TimerId> due;
  for (const auto& [id, entry] : entries_)
    if (entry.due <= now + kEarlinessMs) due.push_back(id);
  for (const TimerId id : due) {
    const auto found = entries_.find(id);
    if (found == entries_.end()) continue;
    Entry& entry = found->second;
    // A pump that fell a whole period behind starts the rhythm again from
    // now instead of firing the missed periods in a burst.
    entry.due += entry.periodMs;
    if (entry.due <= now) entry.due = now + entry.periodMs;
    entry.callback();
  }
}

std::optional<std::uint32_t> SdlTimerService::untilNext(std::uint64_t now) const {
  if (entries_.empty()) return std::nullopt;
  std::uint64_t next = UINT64_MAX;
  for (const auto& [id, entry] : entries_) next = std::min(next, entry.due);
  return next <= now ? 0 : std::uint32_t(std::min<std::uint64_t>(next - now, UINT32_MAX));
}

}  // namespace vex
