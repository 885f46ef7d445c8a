// A game with translations in its folder, played and checked by vexrun as
// a translator would: --language plays one, --check --language lists what
// the player would still see in the original.

#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

// After a quoted text, r compiles to click_wait and new_line, p to click_wait and new_page, as the
// expected runs below show. Changing the length of a text here moves the offsets that the tests
// expect for the commands after it.
constexpr std::string_view kStart =
    "wnd_title 星の見える丘:\n"
    "'八月の終わり、町へ帰ってきた。'r:\n"
    "'丘へ行こう。'p:\n"
    "menu_item hill,丘へ行く:\n"
    "menu_item home,家に帰る:\n"
    "menu_open:\n"
    "label_set hill:\n"
    "'丘の上は風が強かった。'p:\n"
    "end:\n"
    "label_set home:\n"
    "'家に帰った。'p:\n";

// Each state an entry can be in occurs here: translated, empty (家に帰る), fuzzy, and naming a text
// the game lacks (町は静かだった。). 家に帰った。 has no entry at all. CheckListsWhat... expects line numbers
// counted in this text, so a line added or removed shifts them.
constexpr std::string_view kEnglish =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: en\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n"
    "msgctxt \"window title\"\n"
    "msgid \"星の見える丘\"\n"
    "msgstr \"The Hill of Stars\"\n"
    "\n"
    "msgid \"八月の終わり、町へ帰ってきた。\"\n"
    "msgstr \"At the end of August I came back to the town. \"\n"
    "\n"
    "msgid \"丘へ行こう。\"\n"
    "msgstr \"Let us go up the hill.\"\n"
    "\n"
    "msgctxt \"choice caption\"\n"
    "msgid \"丘へ行く\"\n"
    "msgstr \"Go to the hill\"\n"
    "\n"
    "msgctxt \"choice caption\"\n"
    "msgid \"家に帰る\"\n"
    "msgstr \"\"\n"
    "\n"
    "#, fuzzy\n"
    "msgid \"丘の上は風が強かった。\"\n"
    "msgstr \"The wind was strong.\"\n"
    "\n"
    "msgid \"町は静かだった。\"\n"
    "msgstr \"The town was quiet.\"\n";

// Each test gets its own fixture object and so its own folder, with the game already compiled and
// en.po beside it; files one test adds never reach another.
class TranslationsTest : public ::testing::Test {
 protected:
  TranslationsTest() {
    // mkdtemp overwrites the six X in place, so the pattern has to be a writable string that ends
    // in them.
    std::string pattern = (fs::temp_directory_path() / "vex-translations-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    write("start.txt", kStart);
    // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function, which
    // a constructor does not allow.
    EXPECT_EQ(run({"sclm2", "-o", "script", "start.txt"}).status, 0);
    write("translations/en.po", kEnglish);
  }
  ~TranslationsTest() override { fs::remove_all(folder_); }

  ProgramResult run(std::vector<std::string> arguments) { return runProgram({std::move(arguments), folder_, {}}); }
  // Names are relative to the game's folder, and missing folders such as translations are made
  // first. Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the file is complete before the next run.
  void write(const fs::path& name, std::string_view text) const {
    fs::create_directories((folder_ / name).parent_path());
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  fs::path folder_;
};

TEST_F(TranslationsTest, VexrunPlaysTheTranslationItIsAskedForAndTheOriginalWithoutOne) {
  const ProgramResult english = run({"vexrun", "--language", "en", "--choose", "1", "."});
  ASSERT_EQ(english.status, 0) << english.err;
  // The offsets stay those of the original script: the first message fills 15 to 48, which is 30
  // bytes of Shift-JIS and 3 more, however long the English is. The empty entry and the fuzzy one
  // both show the original.
  EXPECT_EQ(english.out,
            "start.txt 0 wnd_title \"The Hill of Stars\"\n"
            "start.txt 15 message \"At the end of August I came back to the town. \"\n"
            "start.txt 48 click_wait\n"
            "start.txt 49 new_line\n"
            "start.txt 50 message \"Let us go up the hill.\"\n"
            "start.txt 65 click_wait\n"
            "start.txt 66 new_page\n"
            "start.txt 67 menu_item 100 \"Go to the hill\"\n"
            "start.txt 82 menu_item 130 \"家に帰る\"\n"
            "start.txt 97 menu_open\n"
            "choice 1 \"Go to the hill\"\n"
            "start.txt 100 message \"丘の上は風が強かった。\"\n"
            "start.txt 125 click_wait\n"
            "start.txt 126 new_page\n"
            "start.txt 127 end\n");
  // The player's menu chose English last; a run without --language is the original's.
  write("Savedata/Language.dat", std::string("VXLANG01\x02" "en\x00", 12));
  // The 12 bytes just written end in a NUL, hence the explicit length; without it the string would
  // stop short. The literal is split after \x02 because the e of en is a hex digit and would join
  // the escape.
  const ProgramResult original = run({"vexrun", "--choose", "1", "."});
  ASSERT_EQ(original.status, 0) << original.err;
  EXPECT_NE(original.out.find("start.txt 0 wnd_title \"星の見える丘\"\n"), std::string::npos) << original.out;
  EXPECT_NE(original.out.find("choice 1 \"丘へ行く\"\n"), std::string::npos) << original.out;
}

TEST_F(TranslationsTest, TheStoryboardShowsTheTranslationsPages) {
  const ProgramResult report = run({"vexrun", "--report", "report", "--language", "en", "."});
  ASSERT_EQ(report.status, 0) << report.err;
  std::ifstream in(folder_ / "report" / "index.html");
  const std::string html{std::istreambuf_iterator<char>(in), {}};
  // The first message ends in r, so the second joins it on the same page after a line break; the
  // translation's trailing space is kept.
  EXPECT_NE(html.find("<p class=\"text\">At the end of August I came back to the town. \nLet us go up the hill.</p>"),
            std::string::npos)
      << html;
  // This text lies behind the second choice, and no --choose is given: the report covers both
  // branches.
  EXPECT_NE(html.find("<p class=\"text\">家に帰った。</p>"), std::string::npos) << "untranslated, the original";
  EXPECT_NE(html.find("<dd>The Hill of Stars</dd>"), std::string::npos);
  EXPECT_NE(html.find(">Go to the hill</a></li>"), std::string::npos);
}

TEST_F(TranslationsTest, CheckListsWhatThePlayerOfTheTranslationWouldStillSeeInTheOriginal) {
  const ProgramResult checked = run({"vexrun", "--check", "--language", "en", "."});
  EXPECT_EQ(checked.status, 1);
  // Problems with entries come first, each at the line of its msgstr; texts without an entry
  // follow, placed by script and offset.
  EXPECT_EQ(checked.out,
            "translations/en.po:22: untranslated: choice caption \"家に帰る\"\n"
            "translations/en.po:26: fuzzy, the original shows: message \"丘の上は風が強かった。\"\n"
            "translations/en.po:29: names no text of the game: \"町は静かだった。\"\n"
            "translations/en.po: no entry for the message \"家に帰った。\" at start.txt 130\n");
  EXPECT_EQ(checked.err, "vexrun: 4 problems found\n");
  EXPECT_EQ(run({"vexrun", "--check", "."}).status, 0) << "without --language, the game alone";
}

TEST_F(TranslationsTest, CheckNamesThePagesATranslationContinues) {
  std::string longText;
  // 40 sentences of 39 characters make 1560, more than one page holds.
  for (int sentence = 0; sentence < 40; ++sentence) longText += "Le vent soufflait fort sur la colline. ";
  write("translations/fr.po", "msgid \"\"\nmsgstr \"\"\n\"Language: fr\\n\"\n\n"
                              "msgid \"丘の上は風が強かった。\"\nmsgstr \"" + longText + "\"\n");
  const ProgramResult checked = run({"vexrun", "--check", "--language", "fr", "."});
  EXPECT_EQ(checked.status, 1);
  // Searched for rather than compared whole, since the messages fr.po has no entry for are listed
  // too.
  EXPECT_NE(checked.out.find("translations/fr.po:6: the page goes on on a fresh page after a click, within the message "
                             "\"丘の上は風が強かった。\" at start.txt 100\n"),
            std::string::npos)
      << checked.out;
}

TEST_F(TranslationsTest, ATranslationThatCannotBePlayedStopsTheRunAndSaysWhy) {
  write("translations/fr.po", "msgid \"a\"\nmsgstr \"b\"\nnonsense\n");
  // A translation that is missing or malformed ends with 1, a language code that is not one with
  // 64; ../en would lead out of the translations folder.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"vexrun", "--language", "de", "."}, 1, "vexrun: translations/de.po: no such translation\n"},
      {{"vexrun", "--check", "--language", "fr", "."}, 1, "vexrun: translations/fr.po:3: keyword \"nonsense\" unknown\n"},
      {{"vexrun", "--language", "../en", "."}, 64, "vexrun: --language takes a gettext language code"},
  };
  for (const auto& c : cases) {
    const ProgramResult result = run(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments[2];
    // Only the beginning is compared, up to the length of the expected text, so more output may
    // follow it.
    EXPECT_EQ(result.err.substr(0, c.err.size()), c.err) << c.arguments[2];
    // Nothing may have been played before the translation was refused.
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace vex::testing
