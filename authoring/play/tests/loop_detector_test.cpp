// The loop detector: a place passed twice is a loop unless a decision came
// between the two passes; places of different scripts never meet.

#include "authoring/play/loop_detector.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(LoopDetectorTest, APlacePassedAgainWithoutADecisionIsALoop) {
  LoopDetector loops;
  EXPECT_FALSE(loops.pass("a.txt", 0));
  EXPECT_FALSE(loops.pass("a.txt", 8));
  EXPECT_FALSE(loops.pass("b.txt", 0)) << "another script's offset 0";
  EXPECT_FALSE(loops.loopStart());
  EXPECT_TRUE(loops.pass("a.txt", 8));
  EXPECT_EQ(loops.loopStart(), (ScriptPlace{"a.txt", 8}));
}

TEST(LoopDetectorTest, ADecisionMakesEveryPlaceNewAgain) {
  LoopDetector loops;
  EXPECT_FALSE(loops.pass("a.txt", 8));
  EXPECT_TRUE(loops.pass("a.txt", 8));
  loops.decide();
  EXPECT_FALSE(loops.loopStart());
  EXPECT_FALSE(loops.pass("a.txt", 8));
  EXPECT_TRUE(loops.pass("a.txt", 8));
}

}  // namespace
}  // namespace vex
