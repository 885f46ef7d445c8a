#pragma once

// Periodic callbacks on SDL's timer thread.  One service per process.

#include "player/platform/timer_service.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace vex {

class SdlTimerService final : public TimerService {
 public:
  // SDL's timer subsystem must be initialised before the first start.
  SdlTimerService();
  SdlTimerService(const SdlTimerService&) = delete;
  SdlTimerService& operator=(const SdlTimerService&) = delete;
  ~SdlTimerService() override;

  TimerId startPeriodic(std::uint32_t periodMs, std::function<void()> callback) override;
  void stop(TimerId id) override;

 private:
  struct Entry {
    int sdlId = 0;
    std::function<void()> callback;
  };

  static std::uint32_t onSdlTimer(std::uint32_t interval, void* param);

  std::map<TimerId, Entry> entries_;
  TimerId lastId_ = 0;

  // SDL may still run a callback just after its timer was removed, so the
  // callback gets only the timer's id and looks it up under this lock, which
  // it holds while the callback runs: once stop() has taken the entry out,
  // the callback is not running and never runs again.
  static std::mutex mutex_;
  static SdlTimerService* active_;
};

}  // namespace vex
