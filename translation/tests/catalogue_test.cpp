/*
 * Writes small PO files to a temporary folder and checks what comes back: which texts a catalogue
 * finds, which files the gettext reader refuses, and which lines it names. The line numbers
 * expected count from the top of the whole file, so lines added to the shared header or to the
 * French body shift them. The last test needs no file and maps bytes of a decoded translation to
 * positions in the PO text.
 */
#include "translation/catalogue.h"

#include "common/testing/temp_folder.h"
#include "translation/gettext_po_reader.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

constexpr std::string_view kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: fr\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";

// Each entry after the first three fails a lookup for a different reason: fuzzy, untranslated, a
// context that names no kind, obsolete.
constexpr std::string_view kFrench =
    "\n"
    "#. message\n"
    "msgid \"夜になった。\"\n"
    "msgstr \"\"\n"
    "\"La nuit \\\"tomba\\\".\"\n"
    "\n"
    "msgctxt \"choice caption\"\n"
    "msgid \"行く\"\n"
    "msgstr \"Y aller\"\n"
    "\n"
    "msgctxt \"window title\"\n"
    "msgid \"行く\"\n"
    "msgstr \"Le départ\"\n"
    "\n"
    "#, fuzzy\n"
    "msgid \"丘\"\n"
    "msgstr \"La colline\"\n"
    "\n"
    "msgid \"家\"\n"
    "msgstr \"\"\n"
    "\n"
    "msgctxt \"start.txt 15\"\n"
    "msgid \"朝\"\n"
    "msgstr \"Le matin\"\n"
    "\n"
    "#~ msgid \"古い\"\n"
    "#~ msgstr \"Vieux\"\n";

TEST(Catalogue, FindsATranslationByItsKindAndText) {
  TempFolder folder;
  folder.write("fr.po", std::string(kHeader) + std::string(kFrench));
  auto read = Catalogue::read(folder.path() / "fr.po");
  // The streamed part is evaluated only when the assertion fails, so std::get does not throw on a
  // good read.
  ASSERT_TRUE(std::holds_alternative<Catalogue>(read)) << std::get<PoError>(read).text;
  const Catalogue& catalogue = std::get<Catalogue>(read);
  EXPECT_EQ(catalogue.language(), "fr");
  const struct {
    TextKind kind;
    std::string_view original;
    const char* translation;  // nullptr: none
  } cases[] = {
      {TextKind::Message, "夜になった。", "La nuit \"tomba\"."},
      {TextKind::Caption, "行く", "Y aller"},
      {TextKind::Title, "行く", "Le départ"},
      {TextKind::Message, "行く", nullptr},  // only a caption and a title of that text
      {TextKind::Message, "丘", nullptr},    // fuzzy
      {TextKind::Message, "家", nullptr},    // empty
      {TextKind::Message, "朝", nullptr},    // its context names no kind
      {TextKind::Message, "古い", nullptr},  // obsolete
  };
  for (const auto& c : cases) {
    const std::string* found = catalogue.find(c.kind, c.original);
    // Both sides turn a null pointer into "(none)", so a text wrongly found and a text wrongly
    // missed each fail as a plain string comparison.
    EXPECT_EQ(found ? *found : "(none)", c.translation ? c.translation : "(none)") << c.original;
  }
  // Each entry with the line of its msgstr, for the runner's check.
  ASSERT_EQ(catalogue.entries().size(), 6u);
  EXPECT_EQ(catalogue.entries()[0].translationLine, 8);
  EXPECT_EQ(catalogue.entries()[5].translationLine, 28);
}

TEST(GettextPoReader, NamesTheLineOfWhatGettextRefuses) {
  const struct {
    std::string text;
    int line;
    std::string problem;
  } cases[] = {
      {std::string(kHeader) + "\nmsgid \"a\"\nmsgstr \"b\"\nnonsense\n", 8, "keyword \"nonsense\" unknown"},
      {std::string(kHeader) + "\nmsgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", 9,
       "duplicate message definition"},
      {std::string(kHeader) + "\nmsgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n", 8,
       "plural entries are not used here"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n", 0,
       "the header names the charset iso-8859-1; only UTF-8 is read"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    folder.write("x.po", c.text);
    const auto read = readGettextPo(folder.path() / "x.po");
    ASSERT_TRUE(std::holds_alternative<PoError>(read)) << c.text;
    EXPECT_EQ(std::get<PoError>(read).line, c.line) << c.text;
    EXPECT_EQ(std::get<PoError>(read).text, c.problem) << c.text;
  }
  // A byte-order mark at the start is no syntax error.
  folder.write("bom.po", "\xEF\xBB\xBF" + std::string(kHeader) + "\nmsgid \"a\"\nmsgstr \"b\"\n");
  const auto withMark = readGettextPo(folder.path() / "bom.po");
  ASSERT_TRUE(std::holds_alternative<PoContents>(withMark));
  EXPECT_EQ(std::get<PoContents>(withMark).entries.at(0).translationLine, 7);
  const auto missing = readGettextPo(folder.path() / "missing.po");
  ASSERT_TRUE(std::holds_alternative<PoError>(missing));
  // An empty text is what tells a file that could not be read from one that was read and refused.
  EXPECT_EQ(std::get<PoError>(missing).text, "");
}

TEST(GettextPoReader, AFileWithAKeywordInsideALineHasNoLinesRatherThanWrongOnes) {
  TempFolder folder;
  folder.write("x.po", "msgid \"\" msgstr \"Language: fr\\n\"\n\nmsgid \"a\"\nmsgstr \"b\"\n\nmsgid \"c\"\nmsgstr \"d\"\n");
  const auto read = readGettextPo(folder.path() / "x.po");
  ASSERT_TRUE(std::holds_alternative<PoContents>(read));
  const auto& entries = std::get<PoContents>(read).entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].translation, "b");
  EXPECT_EQ(entries[0].translationLine, 0);
  EXPECT_EQ(entries[1].translationLine, 0);
}

TEST(GettextPoReader, TellsTheLineAndColumnOfAByteOfATranslation) {
  constexpr std::string_view kText =
      "msgid \"x\"\n"          // 1
      "msgstr \"Ça \\\"va\"\n"  // 2: Ç a space \" v a
      "  \"é\\nü\"\n"           // 3
      "msgid \"y\"\n";          // 4
  // Bytes count the decoded UTF-8 text, columns the characters as written. Ç fills bytes 0 and 1
  // but one column, so byte 2 is column 10. The escaped quote is one byte but two columns, 12 and
  // 13. Byte 7 is é on the next line, after two spaces and a quote.
  const struct {
    std::size_t byte;
    PoPosition position;
  } cases[] = {
      {0, {2, 9}},  // Ç, after msgstr and the quote
      {2, {2, 10}},
      {4, {2, 12}},  // the quote, written as two characters
      {7, {3, 4}},   // é, on the line that goes on
      {9, {3, 5}},   // the line feed's backslash
      {10, {3, 7}},  // ü
  };
  for (const auto& c : cases) {
    const PoPosition position = translationPosition(kText, 2, c.byte);
    EXPECT_EQ(position.line, c.position.line) << c.byte;
    EXPECT_EQ(position.column, c.position.column) << c.byte;
  }
}

}  // namespace
}  // namespace vex::sclm
