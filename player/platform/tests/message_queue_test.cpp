/*
 * Checks the message queue's order, its removal by type range, its refusal of duplicates and its
 * use from several threads. Each test fills its own queue and then takes messages out, so the
 * order of the takes is part of what is checked.
 */
#include "player/platform/message_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vex {
namespace {

TEST(MessageQueueTest, KeepsPostingOrderAndRemovesOnlyTheGivenRange) {
  MessageQueue queue;
  queue.post({MessageType::KeyDown, 65});
  queue.post({MessageType::Timer, kWindowTimerId});
  queue.post({MessageType::LeftButtonUp});
  queue.post({MessageType::KeyUp, 65});
  queue.post({MessageType::MouseWheel, 0x00780000});

  EXPECT_EQ(queue.removeRange(kFirstKeyboardMessage, kLastKeyboardMessage), 2u);
  EXPECT_EQ(queue.removeRange(kFirstMouseMessage, kLastMouseMessage), 1u);

  // The wheel (522) lies outside the mouse range that input flushing removes.
  EXPECT_EQ(queue.take(), (Message{MessageType::Timer, kWindowTimerId}));
  EXPECT_EQ(queue.take(), (Message{MessageType::MouseWheel, 0x00780000}));
  EXPECT_FALSE(queue.take());
}

TEST(MessageQueueTest, PostUnlessQueuedKeepsOneMessagePerTypeAndId) {
  MessageQueue queue;
  EXPECT_TRUE(queue.postUnlessQueued({MessageType::Timer, 1000}));
  EXPECT_FALSE(queue.postUnlessQueued({MessageType::Timer, 1000}));
  EXPECT_TRUE(queue.postUnlessQueued({MessageType::Timer, 7}));
  EXPECT_EQ(queue.size(), 2u);

  // Takes the oldest message, the timer 1000; only id 7 is left, so 1000 can be queued again.
  queue.take();
  EXPECT_TRUE(queue.postUnlessQueued({MessageType::Timer, 1000}));
}

TEST(MessageQueueTest, PostsFromOtherThreadsAllArriveAndWakeTheWaiter) {
  MessageQueue queue;
  // Atomic, since the handler may run on several posting threads at once.
  std::atomic<int> wakes = 0;
  queue.setWakeHandler([&] { ++wakes; });

  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&queue, t] {
      for (std::uint32_t i = 0; i < 500; ++i) queue.post({MessageType::Tick, std::uint32_t(t), i});
    });
  }
  // After the joins no post is still under way, so the counts below can be exact: 4 threads with
  // 500 messages each.
  for (auto& poster : posters) poster.join();

  EXPECT_EQ(queue.size(), 2000u);
  // One wake for each post, even when the queue already holds messages.
  EXPECT_EQ(wakes, 2000);
  // Each thread's messages stay in the order it posted them.
  std::vector<std::uint32_t> next(4, 0);
  while (auto message = queue.take()) EXPECT_EQ(message->second, next[message->first]++);
}

}  // namespace
}  // namespace vex
