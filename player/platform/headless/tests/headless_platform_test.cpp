/*
 * Checks the headless backend through its public calls: timers on virtual time, waiting, injected
 * input and the window's copy of a frame. The platform tests build a fresh HeadlessPlatform, whose
 * clock starts at 0, so the expected times are absolute. No real time passes, which makes the
 * firing order and the counts exact.
 */
#include "player/platform/headless/headless_platform.h"

#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

TEST(HeadlessPlatformTest, AdvanceFiresTimersInTimeOrderAtTheirOwnMoment) {
  HeadlessPlatform headless;
  std::vector<std::string> fired;
  auto& timers = headless.timers();
  timers.startPeriodic(30, [&] { fired.push_back("a@" + std::to_string(headless.clock().now())); });
  timers.startPeriodic(20, [&] { fired.push_back("b@" + std::to_string(headless.clock().now())); });

  headless.advance(60);

  // Both timers are due at 60; a comes first because it was started first, although b has the
  // shorter period.
  EXPECT_EQ(fired, (std::vector<std::string>{"b@20", "a@30", "b@40", "a@60", "b@60"}));
  EXPECT_EQ(headless.clock().milliseconds(), 60u);
}

TEST(HeadlessPlatformTest, ACallbackMayStopItselfAndStartAnother) {
  HeadlessPlatform headless;
  auto& timers = headless.timers();
  int secondCalls = 0;
  // Declared before the lambda, which captures it by reference: the id is known only once
  // startPeriodic returns, and the callback first runs later, inside advance.
  TimerId first = 0;
  first = timers.startPeriodic(10, [&] {
    // The timer list changes here while the service is still running this callback, so fireUntil
    // must cope with both the removal and the addition that follows.
    timers.stop(first);
    timers.startPeriodic(5, [&] { ++secondCalls; });
  });

  headless.advance(30);

  EXPECT_EQ(timers.runningCount(), 1u);
  EXPECT_EQ(secondCalls, 4);  // at 15, 20, 25, 30
}

TEST(HeadlessPlatformTest, WaitingMovesToTheNextTimerOrReportsThatNothingComes) {
  HeadlessPlatform headless;
  // With no message, no handler and no timer, a wait must report false rather than block.
  EXPECT_FALSE(headless.waitEvents());

  int calls = 0;
  headless.timers().startPeriodic(250, [&] { ++calls; });
  EXPECT_TRUE(headless.waitEvents());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(headless.clock().now(), 250u);

  headless.post({MessageType::Paint});
  EXPECT_TRUE(headless.waitEvents());  // a queued message: no time passes
  EXPECT_EQ(headless.clock().now(), 250u);
}

TEST(HeadlessPlatformTest, InjectedInputUpdatesStateAndQueuesTheWindowMessages) {
  HeadlessPlatform headless;
  // The negative y checks that the sign survives packing: (300, -2) becomes 0xFFFE012C.
  headless.moveMouse({300, -2});
  headless.pressKey(vk::Control);
  EXPECT_TRUE(headless.input().isKeyDown(vk::Control));
  headless.releaseKey(vk::Control);
  EXPECT_FALSE(headless.input().isKeyDown(vk::Control));
  // A click takes no position of its own; it carries the one set by moveMouse above.
  headless.middleClick();

  const std::uint32_t position = packPosition(300, -2);
  const std::vector<Message> expected{{MessageType::MouseMove, 0, position},
                                      {MessageType::KeyDown, vk::Control, 0},
                                      {MessageType::KeyUp, vk::Control, 0},
                                      {MessageType::MiddleButtonDown, 0, position},
                                      {MessageType::MiddleButtonUp, 0, position}};
  // take() on an empty queue yields nullopt, which equals no Message, so a missing message fails
  // here too.
  for (const Message& message : expected) EXPECT_EQ(headless.messages().take(), message);
  EXPECT_EQ(highSigned(position), -2);
}

TEST(HeadlessWindowTest, PresentCopiesTheClippedAreaFromABottomUpFrame) {
  // A 4 × 3 frame, rows padded to 12 bytes; pixel (x, y) has blue x, green y.
  const std::int32_t width = 4, height = 3, stride = 12;
  std::vector<std::uint8_t> bits(stride * height);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) {
      // Row y is stored from the bottom, matching the order in which present reads it.
      std::uint8_t* pixel = &bits[(height - 1 - y) * stride + x * 3];
      pixel[0] = std::uint8_t(x);
      pixel[1] = std::uint8_t(y);
      pixel[2] = 0x80;
    }
  HeadlessWindow window(3, 3);

  window.present({bits.data(), width, height, stride}, {1, 1, 10, 10});

  ASSERT_EQ(window.presented().size(), 1u);
  const auto& presented = window.presented().front();
  EXPECT_EQ(presented.area, (Rect{1, 1, 2, 2}));
  // Row 1 comes before row 2, each with x = 1 and 2, and without the frame's row padding.
  EXPECT_EQ(presented.pixels, (std::vector<std::uint8_t>{1, 1, 0x80, 2, 1, 0x80, 1, 2, 0x80, 2, 2, 0x80}));
  EXPECT_EQ(window.pixel(2, 1), 0x020180u);  // red low, blue high
  EXPECT_EQ(window.pixel(0, 0), 0u);         // outside the area: untouched

  // Keeping neither, a present is only its area.
  window.setKeepPixels(false);
  window.setKeepPicture(false);
  // This area covers (0, 0), where the frame's red is 0x80, so a copy would show up in the last
  // check.
  window.present({bits.data(), width, height, stride}, {0, 0, 3, 3});
  EXPECT_EQ(window.presented().back().area, (Rect{0, 0, 3, 3}));
  EXPECT_TRUE(window.presented().back().pixels.empty());
  EXPECT_EQ(window.pixel(0, 0), 0u) << "the picture stays as it was";
}

}  // namespace
}  // namespace vex
