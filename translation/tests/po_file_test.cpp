#include "translation/po_file.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

std::vector<PoEntry> entriesOf(std::string_view text) {
  auto read = readPoFile(text);
  if (const auto* error = std::get_if<PoError>(&read)) {
    ADD_FAILURE() << error->line << ": " << error->text;
    return {};
  }
  return std::get<std::vector<PoEntry>>(read);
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
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].hasContext);
  EXPECT_EQ(entries[0].context, "start.txt 13");
  EXPECT_EQ(entries[0].id, "夜になった。");
  EXPECT_EQ(entries[0].translation, "Night \"fell\".\n\t\\AB");
  EXPECT_EQ(entries[0].translationLine, 11);
  EXPECT_FALSE(entries[0].fuzzy);
  EXPECT_TRUE(entries[1].fuzzy);
  EXPECT_EQ(entries[1].translationLine, 16);
  EXPECT_FALSE(entries[2].hasContext);
  EXPECT_FALSE(entries[2].fuzzy);
}

TEST(PoFile, ReadsEscapesOfOneByteAndSkipsAByteOrderMark) {
  const std::vector<PoEntry> entries = entriesOf(
      "\xEF\xBB\xBFmsgid \"a\"\nmsgstr \"\\x41\\x0042\\xff\\101\\0\"\n"
      "msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"same id, other context\"\n");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].translation, std::string("AB\xFF" "A\0", 5));
  EXPECT_EQ(entries[1].context, "c");
}

TEST(PoFile, QuotedTextReadsBack) {
  const std::string text = "a\"b\\c\nd\te\rf\x01g\x7Fh 日本";
  const std::vector<PoEntry> entries = entriesOf("msgid " + poQuoted(text) + "\nmsgstr " + poQuoted(text) + "\n");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, text);
  EXPECT_EQ(entries[0].translation, text);
  EXPECT_EQ(poQuoted("a\"\n"), "\"a\\\"\\n\"");
}

TEST(PoFile, NamesTheLineOfWhatItCannotRead) {
  const struct {
    std::string text;
    int line;
    std::string error;
  } cases[] = {
      {"msgid \"a\"\nmsgstr \"b\"\nnonsense\n", 3, "cannot read this line"},
      {"msgid \"a\nmsgstr \"b\"\n", 1, "cannot read this string"},
      {"msgid \"a\" x\nmsgstr \"b\"\n", 1, "cannot read this string"},
      {"msgid \"a\\q\"\nmsgstr \"b\"\n", 1, "cannot read this string"},
      {"msgid \"a\"\nmsgid \"b\"\n", 2, "msgid without msgstr"},
      {"msgstr \"b\"\n", 1, "msgstr without msgid"},
      {"\"b\"\n", 1, "a string outside any entry"},
      {"\n\nmsgctxt \"c\"\nmsgid \"a\"\n", 3, "an entry without msgstr"},
      {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n", 2, "plural entries are not used here"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=EUC-JP\\n\"\n", 2, "the charset euc-jp"},
      // gettext's tools would keep the low byte of these: "A" and "V".
      {"msgid \"a\"\nmsgstr \"\\x1000000041\"\n", 2, "cannot read this string"},
      {"msgid \"a\"\nmsgstr \"\\x123456789\"\n", 2, "cannot read this string"},
      {"msgid \"a\"\nmsgstr \"\\x100\"\n", 2, "cannot read this string"},
      {"msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"b\"\n\nmsgctxt \"c\"\nmsgid \"a\"\nmsgstr \"d\"\n", 5,
       "a second entry for this msgctxt and msgid; the first stands at line 1"},
      {"msgid \"a\"\nmsgstr \"b\"\n#, fuzzy\nmsgid \"a\"\nmsgstr \"d\"\n", 4, "a second entry"},
  };
  for (const auto& c : cases) {
    const auto read = readPoFile(c.text);
    const auto* error = std::get_if<PoError>(&read);
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text;
    EXPECT_NE(error->text.find(c.error), std::string::npos) << c.text << ": " << error->text;
  }
}

}  // namespace
}  // namespace vex::sclm
