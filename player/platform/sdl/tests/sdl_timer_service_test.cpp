#include "player/platform/sdl/sdl_timer_service.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>

namespace vex {
namespace {

class SdlTimerServiceTest : public ::testing::Test {
 protected:
  SdlTimerServiceTest() { SDL_InitSubSystem(SDL_INIT_TIMER); }
  ~SdlTimerServiceTest() override { SDL_QuitSubSystem(SDL_INIT_TIMER); }
};

TEST_F(SdlTimerServiceTest, FiresUntilStoppedAndNeverAfter) {
  SdlTimerService timers;
  std::atomic<int> fired = 0;
  const TimerId id = timers.startPeriodic(5, [&] { ++fired; });
  ASSERT_NE(id, 0u);
  while (fired < 3) SDL_Delay(1);
  timers.stop(id);
  const int atStop = fired;
  SDL_Delay(30);
  EXPECT_EQ(fired, atStop);
  timers.stop(id);  // a second stop is harmless
}

TEST_F(SdlTimerServiceTest, RefusesAZeroPeriod) {
  SdlTimerService timers;
  EXPECT_EQ(timers.startPeriodic(0, [] {}), 0u);
}

}  // namespace
}  // namespace vex
