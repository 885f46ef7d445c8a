/*
 * Checks that a full queue drops its oldest text, keeps the others in order and is empty once they
 * are taken.
 */
#include "player/reading_aids/dropping_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

using Texts = std::vector<std::string>;

TEST(DroppingQueueTest, KeepsTheNewestTextsUpToItsLimit) {
  DroppingQueue queue(2);
  for (const char* text : {"a", "b", "c"}) queue.push(text);
  EXPECT_EQ(queue.takeAll(), (Texts{"b", "c"}));
  EXPECT_TRUE(queue.takeAll().empty());
}

}  // namespace
}  // namespace vex
