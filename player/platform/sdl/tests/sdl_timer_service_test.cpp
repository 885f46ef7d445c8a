/*
 * Checks periodic timers by handing fireDue and untilNext made-up times, so no test has to sleep.
 * Only the start of a timer comes from SDL's real clock.
 */
#include "player/platform/sdl/sdl_timer_service.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(SdlTimerServiceTest, FiresEachPeriodWhenDueUntilStopped) {
  SdlTimerService timers;
  EXPECT_EQ(timers.untilNext(0), std::nullopt) << "no timer: the pump may sleep without end";
  int fired = 0;
  const TimerId id = timers.startPeriodic(100, [&] { ++fired; });
  ASSERT_NE(id, 0u);
  const std::uint64_t now = SDL_GetTicks64();
  // Time left is start + 100 - now, solved here for start.
  const std::uint64_t start = now + timers.untilNext(now).value_or(0) - 100;  // when the timer started
  EXPECT_LE(now - start, 1u);

  timers.fireDue(start + 50);
  EXPECT_EQ(fired, 0);
  timers.fireDue(start + 99);  // a wait that ended a millisecond early
  EXPECT_EQ(fired, 1);
  timers.fireDue(start + 100);
  EXPECT_EQ(fired, 1) << "once per period";
  EXPECT_EQ(timers.untilNext(start + 150), 50u) << "the rhythm keeps to the start";

  timers.fireDue(start + 450);  // the pump was busy for three periods
  EXPECT_EQ(fired, 2) << "missed periods do not come in a burst";
  // After a late call the rhythm starts anew: the next firing is due at 550, not at 500.
  EXPECT_EQ(timers.untilNext(start + 450), 100u);

  timers.stop(id);
  timers.fireDue(start + 10000);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(timers.untilNext(start + 10000), std::nullopt);
  timers.stop(id);  // a second stop is harmless
}

TEST(SdlTimerServiceTest, ACallbackMayStopAnotherDueTimer) {
  SdlTimerService timers;
  TimerId second = 0;
  int secondFired = 0;
  // The number is captured by reference because the second timer does not exist yet. Both are due
  // in the same call, so the stop must take effect while fireDue is still under way.
  timers.startPeriodic(10, [&] { timers.stop(second); });
  second = timers.startPeriodic(10, [&] { ++secondFired; });
  timers.fireDue(SDL_GetTicks64() + 10);
  EXPECT_EQ(secondFired, 0);
}

TEST(SdlTimerServiceTest, RefusesAZeroPeriod) {
  SdlTimerService timers;
  EXPECT_EQ(timers.startPeriodic(0, [] {}), 0u);
}

}  // namespace
}  // namespace vex
