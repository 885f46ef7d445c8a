/*
 * Tests how a page records text and control codes: what is kept, what empties it and where it
 * stops.
 */
#include "player/message/page_text.h"

#include "common/sjis.h"

#include <gtest/gtest.h>

#include <string>

namespace vex {
namespace {

TEST(PageText, KeepsTextAndLineBreaksUntilTheNextPage) {
  PageText page;
  page.append(Cp932Text("今日は"));
  page.control(PageText::kNewLineCode);
  // The explicit length passes the zero byte on; the text ends there, so only "ok" is added.
  page.append(std::string_view("ok\0ignored", 10));
  page.control(7);
  EXPECT_EQ(page.view(), Cp932Text("今日は").str() + "\nok");

  page.control(PageText::kNewPageCode);
  EXPECT_TRUE(page.empty());
}

TEST(PageText, StopsAtTheLimitWithoutSplittingACharacter) {
  PageText page;
  page.append(std::string(PageText::kLimit - 1, 'a'));
  page.append(Cp932Text("あ"));  // two bytes, one place left
  EXPECT_EQ(page.view().size(), PageText::kLimit - 1);

  // One byte is free, so 'b' goes in and 'c' is dropped.
  page.append("bc");
  EXPECT_EQ(page.view().size(), PageText::kLimit);
  EXPECT_EQ(page.view().back(), 'b');

  page.control(PageText::kNewLineCode);
  EXPECT_EQ(page.view().size(), PageText::kLimit) << "no line feed beyond the limit";
}

}  // namespace
}  // namespace vex
