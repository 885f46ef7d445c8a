/*
 * Reads PO text from memory and checks the decoded entries, then sends one string with each escape
 * poQuoted writes through the reader and back.
 */
#include "translation/po_file.h"

#include "translation/gettext_po_reader.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

std::vector<PoEntry> entriesOf(std::string_view text) {
  auto read = readGettextPoText(text);
  if (const auto* error = std::get_if<PoError>(&read)) {
    // Records the failure and returns no entries, so a caller's size assertion ends the test
    // before it indexes into them.
    ADD_FAILURE() << error->line << ": " << error->text;
    return {};
  }
  return std::get<PoContents>(read).entries;
}

TEST(PoFile, ReadsEntriesAsPoEditorsWriteThem) {
  const std::vector<PoEntry> entries = entriesOf(
      "# header comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\n"
      "#. message\n"
      "#: start.txt:3\n"
      "msgctxt \"start.txt 13\"\n"
      "msgid \"夜に\"\n"
      "\"なった。\"\n"
      "msgstr \"\"\r\n"
      "\"Night \\\"fell\\\".\\n\\t\\\\\\101\\x42\"\r\n"
      "#, fuzzy, c-format\n"
      "msgctxt \"a.txt 0\"\n"
      "msgid \"x\"\n"
      "msgstr \"y\"\n"
      "#~ msgctxt \"old 1\"\n"
      "#~ msgid \"gone\"\n"
      "#~ msgstr \"weg\"\n"
      "msgid \"no context\"\n"
      "msgstr \"\"\n");
  // The header and the obsolete entry are left out.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].hasContext);
  EXPECT_EQ(entries[0].context, "start.txt 13");
  EXPECT_EQ(entries[0].id, "夜になった。");
  // Octal 101 is 65, "A", and hex 42 is 66, "B". The CRLF line ends leave no trace in the text.
  EXPECT_EQ(entries[0].translation, "Night \"fell\".\n\t\\AB");
  EXPECT_EQ(entries[0].translationLine, 11);
  EXPECT_FALSE(entries[0].fuzzy);
  EXPECT_TRUE(entries[1].fuzzy);
  EXPECT_EQ(entries[1].translationLine, 16);
  EXPECT_FALSE(entries[2].hasContext);
  EXPECT_FALSE(entries[2].fuzzy);
}

TEST(PoFile, QuotedTextReadsBack) {
  // g and h are not hex digits, so they end the \x escapes before them. 0x01 and 0x7F take the
  // octal path.
  const std::string text = "a\"b\\c\nd\te\rf\x01g\x7Fh 日本";
  const std::vector<PoEntry> entries = entriesOf("msgid " + poQuoted(text) + "\nmsgstr " + poQuoted(text) + "\n");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, text);
  EXPECT_EQ(entries[0].translation, text);
  EXPECT_EQ(poQuoted("a\"\n"), "\"a\\\"\\n\"");
}

}  // namespace
}  // namespace vex::sclm
