/*
 * Drives TickTimer with the headless platform's timers and queue, where time passes through
 * explicit advance calls and posted ticks can be counted. The fixture connects the queue before
 * any start. Each test then steps the clock and looks at the queue or the timer's state.
 */
#include "player/core/tick_timer.h"

#include "player/platform/headless/headless_platform.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

class TickTimerTest : public ::testing::Test {
 protected:
  TickTimerTest() { tick_.setWindow(&headless_.messages()); }

  HeadlessPlatform headless_;
  TickTimer tick_{headless_.timers()};
};

TEST_F(TickTimerTest, AtMostOneTickIsQueuedUntilItIsAcknowledged) {
  ASSERT_NE(tick_.start(12), 0u);

  headless_.advance(12 * 10);
  EXPECT_EQ(headless_.messages().size(), 1u);
  ASSERT_EQ(headless_.messages().take()->type, MessageType::Tick);

  // Taken but not yet acknowledged: the scene is still handling it.
  headless_.advance(12 * 3);
  EXPECT_TRUE(headless_.messages().empty());

  tick_.acknowledge();
  // Acknowledging does not restart the period. 156 ms have passed, so the next tick is due at 168:
  // 11 ms bring nothing, one more brings it.
  headless_.advance(11);
  EXPECT_TRUE(headless_.messages().empty());
  headless_.advance(1);
  EXPECT_EQ(headless_.messages().size(), 1u);
}

TEST_F(TickTimerTest, StartWhileRunningReplacesTheTimerAndKeepsTheNewPeriod) {
  tick_.start(96);
  tick_.start(36);
  EXPECT_EQ(headless_.timers().runningCount(), 1u);

  tick_.pause();
  EXPECT_FALSE(tick_.isRunning());
  EXPECT_EQ(tick_.period(), 36u);
  tick_.resume();
  EXPECT_EQ(headless_.timers().nextDue(), headless_.clock().now() + 36);

  tick_.stop();
  EXPECT_EQ(tick_.period(), 0u);
  // The id 1 stands for no timer here, so only isRunning tells.
  EXPECT_EQ(tick_.resume(), 1u);
  EXPECT_FALSE(tick_.isRunning());
}

TEST_F(TickTimerTest, StoppingClearsThePendingTick) {
  tick_.start(12);
  headless_.advance(12);
  headless_.messages().take();
  tick_.pause();  // the tick was never acknowledged
  tick_.resume();
  headless_.advance(12);
  EXPECT_EQ(headless_.messages().size(), 1u);
}

}  // namespace
}  // namespace vex
