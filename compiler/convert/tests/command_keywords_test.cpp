/*
 * Pins down the keyword file and the limits on a word. The file holds one word per line, and a
 * line's position alone says which command it belongs to. The tests write or save a file in a
 * temporary folder, then check its bytes or the words after loading, including what a short,
 * partly empty or absent file leaves untouched.
 */
#include "compiler/convert/command_keywords.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

// The 23 default lines of sclm2cmd.dat, in file order.
const std::string kDefaultFile =
    "end\r\np\r\nn\r\nw\r\nr\r\nload_image\r\nshow_image\r\nclear_image\r\nwait\r\n"
    "wnd_title\r\ntitle\r\nmenu_item\r\nmenu_open\r\nwave_play\r\nwave_stop\r\n"
    "midi_play\r\nmidi_stop\r\ncd_play\r\ncd_stop\r\n'\r\nload_script\r\nlabel_set\r\n"
    "label_jump\r\n";

TEST(KeywordFile, DefaultsAreSavedAs23CrLfLinesInFileOrder) {
  TempFolder folder;
  ASSERT_TRUE(CommandKeywords{}.save(folder.path() / "sclm2cmd.dat"));
  EXPECT_EQ(folder.read("sclm2cmd.dat"), kDefaultFile);
}

TEST(KeywordFile, LoadReplacesNonEmptyLinesAndKeepsTheRest) {
  TempFolder folder;
  // end, p, (empty: new line keeps "n"), w; the file stops after five lines.
  folder.write("sclm2cmd.dat", "fin\r\npage\r\n\r\nk\nbr");
  CommandKeywords keywords;
  ASSERT_TRUE(keywords.load(folder.path() / "sclm2cmd.dat"));
  EXPECT_EQ(keywords.keyword(Command::End), "fin");
  EXPECT_EQ(keywords.keyword(Command::ClickWaitNewPage), "page");
  EXPECT_EQ(keywords.keyword(Command::NewLine), "n");
  EXPECT_EQ(keywords.keyword(Command::ClickWait), "k");
  EXPECT_EQ(keywords.keyword(Command::ClickWaitNewLine), "br");
  EXPECT_EQ(keywords.keyword(Command::LabelJump), "label_jump");
}

TEST(KeywordFile, QuoteLineGivesOneByteAndLongWordsAreCut) {
  TempFolder folder;
  std::string file;
  for (int line = 1; line <= 23; ++line) {
    file += line == 20 ? "\"xyz" : line == 1 ? std::string(40, 'e') : "";
    file += "\r\n";
  }
  folder.write("sclm2cmd.dat", file);
  CommandKeywords keywords;
  ASSERT_TRUE(keywords.load(folder.path() / "sclm2cmd.dat"));
  EXPECT_EQ(keywords.keyword(Command::Quote), "\"");
  EXPECT_EQ(keywords.keyword(Command::End), std::string(23, 'e'));
}

TEST(KeywordFile, MissingFileChangesNothing) {
  TempFolder folder;
  CommandKeywords keywords;
  // A word other than the default is set first, so a failed load that reset the words would be
  // noticed.
  keywords.setKeyword(Command::Wait, "pause");
  EXPECT_FALSE(keywords.load(folder.path() / "sclm2cmd.dat"));
  EXPECT_EQ(keywords.keyword(Command::Wait), "pause");
}

TEST(KeywordFile, RoundTripKeepsEveryWord) {
  TempFolder folder;
  CommandKeywords keywords;
  for (const Command command : keywordFileOrder()) {
    // Each command gets a different word made from its number, so two lines swapped between save
    // and load would break the comparison. The quote is set again below because it holds a single
    // byte.
    keywords.setKeyword(command, std::string("k").append(std::to_string(static_cast<int>(command))));
  }
  keywords.setKeyword(Command::Quote, "\"");
  ASSERT_TRUE(keywords.save(folder.path() / "sclm2cmd.dat"));
  CommandKeywords loaded;
  ASSERT_TRUE(loaded.load(folder.path() / "sclm2cmd.dat"));
  EXPECT_EQ(loaded, keywords);
}

TEST(KeywordSlots, CutWithoutSplittingADoubleByteCharacter) {
  CommandKeywords keywords;
  // 22 ASCII bytes, then a two-byte character that would end at byte 24.
  keywords.setKeyword(Command::Title, std::string(22, 't') + "\x82\xa0");
  EXPECT_EQ(keywords.keyword(Command::Title), std::string(22, 't'));
  keywords.setKeyword(Command::Quote, "ab");
  EXPECT_EQ(keywords.keyword(Command::Quote), "a");
}

}  // namespace
}  // namespace vex::sclm
