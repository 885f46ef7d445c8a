/*
 * Checks the order in which answers are given and which lists are refused.
 */
#include "authoring/input/choice_answers.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(ChoiceAnswersTest, AnswersInOrderThenTheFirstItem) {
  auto answers = ChoiceAnswers::parse("2,1,12");
  ASSERT_TRUE(answers);
  // The three numbers of the list come first, then item 1 twice once it is used up.
  for (const std::size_t expected : {2u, 1u, 12u, 1u, 1u}) EXPECT_EQ(answers->next(), expected);
  ChoiceAnswers none;
  EXPECT_EQ(none.next(), 1u);
}

TEST(ChoiceAnswersTest, ListsWithAnythingButItemNumbersAreRefused) {
  // 0 and 13 lie just outside the range, whose upper end, 12, is accepted above.
  for (const char* list : {"", "0", "13", "2,", ",2", "2,,1", "2 ,1", "+2", "-1", "1.5", "a"}) {
    EXPECT_FALSE(ChoiceAnswers::parse(list)) << '"' << list << '"';
  }
}

}  // namespace
}  // namespace vex
