/*
 * Runs the window timer on the headless platform, whose time the tests advance by hand, and counts
 * the messages and running timers that result.
 */
#include "player/platform/window_timer.h"

#include "player/platform/headless/headless_platform.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(WindowTimerTest, QueuesAtMostOneTimerMessage) {
  HeadlessPlatform headless;
  WindowTimer timer(headless.timers(), headless.messages());
  ASSERT_TRUE(timer.start(33));

  headless.advance(33 * 5);
  EXPECT_EQ(headless.messages().size(), 1u);
  EXPECT_EQ(headless.messages().take(), (Message{MessageType::Timer, kWindowTimerId}));

  // 165 ms have passed, so the sixth period ends at 198; 32 ms more reach 197, one short of it.
  headless.advance(32);
  EXPECT_TRUE(headless.messages().empty());
  headless.advance(1);
  EXPECT_EQ(headless.messages().size(), 1u);
}

TEST(WindowTimerTest, RestartReplacesThePeriodAndStopEndsIt) {
  HeadlessPlatform headless;
  WindowTimer timer(headless.timers(), headless.messages());
  timer.start(100);
  timer.start(0);  // raised to the shortest period
  EXPECT_EQ(headless.timers().runningCount(), 1u);
  EXPECT_EQ(headless.timers().nextDue(), WindowTimer::kMinimumPeriodMs);

  timer.stop();
  EXPECT_FALSE(timer.isRunning());
  headless.advance(1000);
  EXPECT_TRUE(headless.messages().empty());
}

TEST(WindowTimerTest, DestructionStopsTheTimer) {
  HeadlessPlatform headless;
  { WindowTimer(headless.timers(), headless.messages()).start(10); }
  // The temporary above is destroyed at the end of its statement, so its destructor alone must
  // have stopped the timer.
  EXPECT_EQ(headless.timers().runningCount(), 0u);
}

}  // namespace
}  // namespace vex
