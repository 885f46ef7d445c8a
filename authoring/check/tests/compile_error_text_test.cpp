// What vexrun --check --sources says of each kind of line the compiler
// fails on, one source line each.

#include "authoring/check/compile_error_text.h"

#include "common/sjis.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace vex {
namespace {

// The words for the first failure of a one-file source, given in UTF-8.
std::string firstFailureOf(std::string_view utf8Source) {
  // value() throws when the text has no Shift-JIS form, so a mistyped case fails the test instead
  // of compiling something else.
  const std::string source = utf8ToCp932(utf8Source).value();
  // Default keywords, without a game folder's own command file, so the expected names do not
  // depend on one.
  const sclm::CommandKeywords keywords;
  std::vector<sclm::LineFailure> failures;
  // The translator and the source must outlive the failures, which view into both; keeping all of
  // them local to this function ensures that.
  sclm::ScriptTranslator translator(sclm::ToolVariant::Sclm2, keywords);
  const sclm::Translation translation =
      translator.translateAll(std::span(reinterpret_cast<const std::uint8_t*>(source.data()), source.size()),
                              [&](const sclm::LineFailure& failure) { failures.push_back(failure); });
  // Gives a case that unexpectedly compiles a readable mismatch instead of reading the front of an
  // empty list.
  if (failures.empty()) return "no failure";
  // Labels come from the finished translation, so a name defined below the failing line can still
  // be suggested, as for "label_jump uim:" above "label_set umi:".
  std::vector<std::string> labels;
  for (const sclm::DefinedLabel& label : translation.labels) labels.push_back(label.name);
  // Only the first failure is described, so a case must put the error it is about ahead of others.
  return describeLineFailure(failures.front(), keywords, labels);
}

// Several cases sit just past a limit: the long label has 26 letters and 7 digits, 33 bytes
// against 32 allowed, and the long number has 7 digits against 6. "shwo_image" appears with and
// without its colon, because the hint about the colon belongs only to the second. "P" gets a
// suggestion although it is a single letter, since it differs from "p" in case alone.
TEST(CompileErrorTextTest, NamesTheWordAndWhatIsWrongWithIt) {
  const struct {
    const char* source;
    const char* text;
  } cases[] = {
      {"show_image x:", "\"show_image\" needs a colon right after it"},
      {"load_image:bg.png:", "\"load_image\" needs a space after it, then its file name and a colon"},
      {"menu_item:a,b:", "\"menu_item\" needs a space after it, then a label, a comma, the caption and a colon"},
      {"p x:", "\"p\" needs a colon right after it"},
      {"wait 10", "the command \"wait\" is not closed with a colon"},
      {"load_script a,:", "the command \"load_script\" is not closed with a colon"},
      {"'abc", "the message is not closed: no quote character ' follows it on this line"},
      {"label_set a:\nlabel_set a:", "label \"a\" is already defined in this file"},
      {"menu_item a:", "\"menu_item\": no comma between the label and the caption"},
      {"label_set abcdefghijklmnopqrstuvwxyz0123456:", "the label name is longer than 32 bytes"},
      {"label_set a b:", "a label name cannot hold spaces or tabs"},
      {"wait abc:", "\"wait\": the number may hold digits only"},
      {"wait 1234567:", "\"wait\": the number has more than 6 digits"},
      {"load_image a b:", "\"load_image\": a space or tab stands inside or after the file name"},
      {"wnd_title "
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa:",
       "the window title is longer than 255 bytes"},
      {"P:", "unknown command \"P\": commands are written in lower case; did you mean \"p\"?"},
      {"Show_Image:", "unknown command \"Show_Image\": commands are written in lower case; did you mean \"show_image\"?"},
      {"shwo_image", "unknown command \"shwo_image\" (a command ends with a colon); did you mean \"show_image\"?"},
      {"'hello' shwo_image:", "unknown command \"shwo_image\"; did you mean \"show_image\"?"},
      {"'It' s fine'p:",
       "the quote character ' ends the message \"It\", and the rest of the line, \" s fine'p:\", is "
       "read as commands: a message cannot hold its quote character (write ’ for an apostrophe)"},
      {"label_jump nowhere:", "label \"nowhere\" is not defined in this file"},
  };
  // The source is printed with a mismatch because the cases share one line, and EXPECT lets the
  // remaining ones run.
  for (const auto& c : cases) EXPECT_EQ(firstFailureOf(c.source), c.text) << c.source;
}

// An input method left on types full-width characters where the script
// wants ASCII; the compiler then sees another word.
TEST(CompileErrorTextTest, NamesFullWidthCharactersAndTheWordMeant) {
  const struct {
    const char* source;
    const char* text;
  } cases[] = {
      {"ｗａｉｔ:", "unknown command \"ｗａｉｔ\": it holds full-width letters, where a script wants ASCII; did you "
                  "mean \"wait\"?"},
      {"　p:", "unknown command \"　p\": it holds a full-width space (　), where a script wants ASCII; did you mean "
               "\"p\"?"},
      {"wait　１０:", "unknown command \"wait　１０\": it holds a full-width space (　) and full-width digits, where a "
                    "script wants ASCII; did you mean \"wait\"?"},
      {"'はい'p：", "unknown command \"p：\" (a command ends with a colon): it holds a full-width colon (：), where a "
                  "script wants ASCII; did you mean \"p\"?"},
      {"ｘｙｚ:", "unknown command \"ｘｙｚ\": it holds full-width letters, where a script wants ASCII"},
      {"menu_item a,はい：\nlabel_set a:", "the command \"menu_item\" is not closed with a colon; the line holds a "
                                        "full-width colon (：), where a script wants ASCII"},
      {"menu_item a,はい\nlabel_set a:", "the command \"menu_item\" is not closed with a colon"},
  };
  for (const auto& c : cases) EXPECT_EQ(firstFailureOf(c.source), c.text) << c.source;
}

// The space before the comma belongs to the name, so "a " and "a" are different labels. Taking it
// away gives an exact match, which is enough for a suggestion even at one letter. "b " without its
// space is still not "a", so nothing is suggested. "uim" has no stray characters and is found as a
// near spelling, with two neighbours swapped.
TEST(CompileErrorTextTest, SuggestsTheLabelWithoutTheSpacesOrFullWidthCharactersAroundIt) {
  const struct {
    const char* source;
    const char* text;
  } cases[] = {
      {"menu_item a ,はい:\nlabel_set a:",
       "label \"a \" is not defined in this file; did you mean \"a\"? spaces are part of a label name"},
      {"label_jump 　umi:\nlabel_set umi:",
       "label \"　umi\" is not defined in this file; did you mean \"umi\"? the name holds a full-width space (　)"},
      {"label_jump ｕｍｉ:\nlabel_set umi:",
       "label \"ｕｍｉ\" is not defined in this file; did you mean \"umi\"? the name holds full-width letters"},
      {"label_jump uim:\nlabel_set umi:", "label \"uim\" is not defined in this file; did you mean \"umi\"?"},
      {"menu_item b ,はい:\nlabel_set a:", "label \"b \" is not defined in this file"},
  };
  for (const auto& c : cases) EXPECT_EQ(firstFailureOf(c.source), c.text) << c.source;
}

}  // namespace
}  // namespace vex
