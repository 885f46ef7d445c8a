// The input file: one event a line, comments and blank lines skipped, and
// the first line that cannot be read reported with its number.

#include "authoring/input/input_script.h"

#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using Kind = InputEvent::Kind;

TEST(InputScriptTest, ReadsEveryEventWithItsLine) {
  const auto parsed = parseInputScript(
      "# opens the system menu\r\n"
      "right\r\n"
      "\r\n"
      "  key Down  \n"
      "key Left Ctrl\n"
      "key keypad 0\n"
      "\t\n"
      "wheel up\n"
      "wheel\tdown\n"
      "   # indented comment\n"
      "choose 12\n"
      "shot\n"
      "click");
  // Has to stop the test here, since std::get below would throw if the variant held an error.
  ASSERT_TRUE(std::holds_alternative<std::vector<InputEvent>>(parsed));
  // Events are compared by kind, value and line together, so those that carry no value must have 0
  // there. "keypad 0" also shows that the letter case of a key name does not matter.
  EXPECT_EQ(std::get<std::vector<InputEvent>>(parsed), (std::vector<InputEvent>{
                                                           {Kind::RightClick, 0, 2},
                                                           {Kind::Key, vk::Down, 4},
                                                           {Kind::Key, vk::Control, 5},
                                                           {Kind::Key, vk::Numpad0, 6},
                                                           {Kind::WheelUp, 0, 8},
                                                           {Kind::WheelDown, 0, 9},
                                                           {Kind::Choose, 12, 11},
                                                           {Kind::Shot, 0, 12},
                                                           {Kind::LeftClick, 0, 13},
                                                       }));
}

// No text, blank lines alone and a comment alone are each a valid script with an empty list, not
// an error.
TEST(InputScriptTest, AnEmptyFileHasNoEvents) {
  for (const char* text : {"", "\n\n", "# nothing\n"}) {
    const auto parsed = parseInputScript(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<InputEvent>>(parsed)) << text;
    EXPECT_TRUE(std::get<std::vector<InputEvent>>(parsed).empty()) << text;
  }
}

TEST(InputScriptTest, TheFirstLineThatCannotBeReadIsTheError) {
  const struct {
    const char* text;
    InputScriptError error;
  } cases[] = {
      {"click\njump\nfoo",
       {2, "unknown event \"jump\" (click, right, key NAME, wheel up, wheel down, choose N, shot)"}},
      {"Click", {1, "unknown event \"Click\" (click, right, key NAME, wheel up, wheel down, choose N, shot)"}},
      {"key Enter", {1, "unknown key name \"Enter\""}},
      {"key", {1, "key needs a key name as SDL gives it, such as Return or Left Ctrl"}},
      {"choose", {1, "choose needs an item number from 1 to 12"}},
      {"choose 0", {1, "choose needs an item number from 1 to 12"}},
      {"choose 13", {1, "choose needs an item number from 1 to 12"}},
      {"choose two", {1, "choose needs an item number from 1 to 12"}},
      {"choose 2 3", {1, "choose needs an item number from 1 to 12"}},
      {"wheel", {1, "wheel takes up or down"}},
      {"wheel left", {1, "wheel takes up or down"}},
      {"\n\nclick twice", {3, "click takes nothing after it"}},
      {"right now", {1, "right takes nothing after it"}},
      {"shot 1", {1, "shot takes nothing after it"}},
  };
  for (const auto& c : cases) {
    const auto parsed = parseInputScript(c.text);
    // Printing the case's text tells which row of the table failed.
    ASSERT_TRUE(std::holds_alternative<InputScriptError>(parsed)) << c.text;
    EXPECT_EQ(std::get<InputScriptError>(parsed), c.error) << c.text;
  }
}

}  // namespace
}  // namespace vex
