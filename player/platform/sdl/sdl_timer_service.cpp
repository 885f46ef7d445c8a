#include "player/platform/sdl/sdl_timer_service.h"

#include <SDL.h>

#include <vector>

namespace vex {

std::mutex SdlTimerService::mutex_;
SdlTimerService* SdlTimerService::active_ = nullptr;

SdlTimerService::SdlTimerService() {
  std::lock_guard lock(mutex_);
  active_ = this;
}

SdlTimerService::~SdlTimerService() {
  std::lock_guard lock(mutex_);
  for (const auto& [id, entry] : entries_) SDL_RemoveTimer(entry.sdlId);
  entries_.clear();
  if (active_ == this) active_ = nullptr;
}

TimerId SdlTimerService::startPeriodic(std::uint32_t periodMs, std::function<void()> callback) {
  if (periodMs == 0 || !callback) return 0;
  std::lock_guard lock(mutex_);
  const TimerId id = ++lastId_;
  auto& entry = entries_[id];
  entry.callback = std::move(callback);
  entry.sdlId = SDL_AddTimer(periodMs, &SdlTimerService::onSdlTimer, reinterpret_cast<void*>(std::uintptr_t(id)));
  if (entry.sdlId != 0) return id;
  entries_.erase(id);
  return 0;
}

void SdlTimerService::stop(TimerId id) {
  std::lock_guard lock(mutex_);
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  SDL_RemoveTimer(found->second.sdlId);
  entries_.erase(found);
}

std::uint32_t SdlTimerService::onSdlTimer(std::uint32_t interval, void* param) {
  const auto id = TimerId(reinterpret_cast<std::uintptr_t>(param));
  std::lock_guard lock(mutex_);
  if (!active_) return 0;
  const auto found = active_->entries_.find(id);
  if (found == active_->entries_.end()) return 0;
  found->second.callback();
  return interval;
}

}  // namespace vex
