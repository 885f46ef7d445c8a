// sclm2's modes that start from a compiled script, run as a user runs them:
// decompiling and compiling back, the gettext template through msgfmt, and
// a translated game played by vexrun.

#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

// The source has one command per line, because the tests expect places such as start.txt:3. The
// first choice leads to the second script, the other to the closing line here.
constexpr std::string_view kStart =
    "wnd_title 星の見える丘:\n"
    "'八月の終わり、町へ帰ってきた。'p:\n"
    "'丘へ行こう。'p:\n"
    "menu_item hill,丘へ行く:\n"
    "menu_item home,家に帰る:\n"
    "menu_open:\n"
    "label_set hill:\n"
    "load_script scene2.txt:\n"
    "label_set home:\n"
    "'家に帰った。'p:\n";
// The last line repeats a message of the start script on purpose: the template must offer it once,
// with both places.
constexpr std::string_view kScene2 =
    "'丘の上は風が強かった。'p:\n"
    "'丘へ行こう。'p:\n";

// Starts every test with a folder holding two sources and the script.asm compiled from them, so
// each test can go straight to a mode that reads a compiled script.
class CompiledScriptCommandsTest : public ::testing::Test {
 protected:
  CompiledScriptCommandsTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-sclm2-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    write("start.txt", kStart);
    write("scene2.txt", kScene2);
    // EXPECT is used because the ASSERT macros contain a return statement that a constructor does
    // not allow. A failed compilation is recorded, and the test body still runs.
    EXPECT_EQ(run({"sclm2", "-o", "script", "start.txt", "scene2.txt"}).status, 0);
  }
  ~CompiledScriptCommandsTest() override { fs::remove_all(folder_); }

  // The second argument is a folder below the test's own; left empty, it means that folder itself.
  // The empty environment map changes no variables, so programs inherit those of the test.
  ProgramResult run(std::vector<std::string> arguments, const fs::path& in = {}) {
    return runProgram({std::move(arguments), folder_ / in, {}});
  }
  void write(const fs::path& name, std::string_view text) const {
    // Lets a test write into a subfolder without preparing it; for a plain name the folder already
    // exists and nothing happens.
    fs::create_directories((folder_ / name).parent_path());
    // Binary mode keeps line ends as given, so the programs see exactly the bytes in the literal.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string, without a failure of its own.
  std::string read(const fs::path& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
};

// Splits at any white space and knows no quoting, which is enough for printed commands and trace
// fields whose parts contain no spaces. A final line break disappears as well.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

TEST_F(CompiledScriptCommandsTest, DecompiledSourcesCompileBackWithThePrintedCommand) {
  for (const std::string encoding : {"sjis", "utf-8"}) {
    const fs::path sources = "sources-" + encoding;
    const ProgramResult decompiled = run({"sclm2", "--decompile", "script.asm", "-o", sources, "--encoding", encoding});
    ASSERT_EQ(decompiled.status, 0) << decompiled.err;
    // The output is itself the command that compiles the sources again, with the encoding and the
    // scripts in their original order; the next step runs it as printed.
    EXPECT_EQ(decompiled.out, "sclm2 -o script --encoding " + encoding + " start.txt scene2.txt\n");
    if (encoding == "utf-8") {
      EXPECT_EQ(read(sources / "scene2.txt"), "'丘の上は風が強かった。'p:\r\n'丘へ行こう。'p:\r\n");
    }

    // Run inside the folder of sources, so the printed relative names resolve there and the new
    // script.asm does not replace the one it is compared with.
    const ProgramResult compiled = run(words(decompiled.out), sources);
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    EXPECT_EQ(read(sources / "script.asm"), read("script.asm"));

    // The same folder again, now with sources in it: the command must stop with status 1 and name
    // the file in the way.
    const ProgramResult again = run({"sclm2", "--decompile", "script.asm", "-o", sources});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("start.txt already exists; decompile into a new folder"), std::string::npos) << again.err;
  }
}

// The msgstr of the entry whose msgid is `id` set to `translation`.
void translateEntry(std::string& po, std::string_view id, std::string_view translation) {
  // The search covers the msgid together with an empty msgstr, so it matches only an entry still
  // untranslated whose id stands on one line. A msgctxt line above is left alone.
  const std::string entry = "msgid \"" + std::string(id) + "\"\nmsgstr \"\"\n";
  const std::size_t at = po.find(entry);
  // Returns from this helper alone; the caller goes on with the template unchanged, and the test
  // is already marked as failed.
  ASSERT_NE(at, std::string::npos) << id;
  po.replace(at, entry.size(), "msgid \"" + std::string(id) + "\"\nmsgstr \"" + std::string(translation) + "\"\n");
}

// A trace without the offsets and targets that a translation moves: each
// instruction's offset, and the target of a jump or choice item.
std::vector<std::string> withoutOffsets(const std::string& trace) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    // Everything from the first quote on is text and is kept as it is, spaces and digits included.
    // A line without a quote gives npos, which min turns into the line's length, so the whole line
    // is split.
    const std::size_t quote = std::min(line.find('"'), line.size());
    std::vector<std::string> fields = words(line.substr(0, quote));
    if (fields.size() > 2) {
      // Decided before anything is erased, because removing the offset moves the instruction name
      // from index 2 to 1.
      const bool jumps = fields[2] == "label_jump" || fields[2] == "menu_item";
      // Drops the offset: a.txt 0 wnd_title "A" becomes a.txt wnd_title "A". For jumps and choice
      // items the target then stands at index 2 and goes too.
      fields.erase(fields.begin() + 1);
      if (jumps && fields.size() > 2) fields.erase(fields.begin() + 2);
    }
    std::string kept;
    for (const std::string& field : fields) kept += field + " ";
    lines.push_back(kept + line.substr(quote));
  }
  return lines;
}

TEST_F(CompiledScriptCommandsTest, ATranslatedTemplateGivesTheGameWithThoseMessagesChanged) {
  const ProgramResult extracted = run({"sclm2", "--extract-text", "script.asm"});
  ASSERT_EQ(extracted.status, 0) << extracted.err;
  std::string po = extracted.out;
  EXPECT_NE(po.find("#. window title\n#: start.txt:1\nmsgctxt \"window title\"\nmsgid \"星の見える丘\"\n"),
            std::string::npos)
      << po;
  // The same text in two places is one entry with both places.
  EXPECT_NE(po.find("#. message\n#. continues on a new page after a click wait\n#: start.txt:3 scene2.txt:2\n"
                    "msgid \"丘へ行こう。\""),
            std::string::npos);
  EXPECT_NE(po.find("#. choice caption\n#: start.txt:4\nmsgctxt \"choice caption\"\n"), std::string::npos);
  // A name offered for translation would end in a quote, as a msgid does. The comments that list
  // places have a colon and a line number after the name, so they do not match.
  EXPECT_EQ(po.find("scene2.txt\"\n"), std::string::npos) << "a script name was offered for translation";

  // What a PO editor fills in for the translator.
  for (const auto& [blank, filled] : {std::pair{"Language: \\n", "Language: en\\n"},
                                      std::pair{"LANGUAGE <LL@li.org>", "English <en@example.org>"},
                                      std::pair{"FULL NAME <EMAIL@ADDRESS>", "A Translator <a@example.org>"},
                                      std::pair{"YEAR-MO-DA HO:MI+ZONE", "2026-12-18 12:00+0000"}}) {
    // These header placeholders have to be replaced, since msgfmt -c complains about fields left
    // at their initial values. The assertion catches a template whose header no longer has them.
    const std::size_t at = po.find(blank);
    ASSERT_NE(at, std::string::npos) << blank;
    po.replace(at, std::string_view(blank).size(), filled);
  }
  // Only two entries are filled in; the others keep an empty msgstr and must come out of the
  // translation in the original language.
  translateEntry(po, "八月の終わり、町へ帰ってきた。", "At the end of August I came back to the town.");
  translateEntry(po, "丘の上は風が強かった。", "The wind was strong on the hill.");
  write("en.po", po);
  const ProgramResult checked = run({"/usr/bin/msgfmt", "-c", "-o", "/dev/null", "en.po"});
  EXPECT_EQ(checked.status, 0) << checked.err;
  // The status alone would let warnings through, so standard error has to be empty as well.
  EXPECT_EQ(checked.err, "");

  // The folder of the output is made when it is missing.
  const ProgramResult translated = run({"sclm2", "--translate", "en.po", "-o", "en/script", "script.asm"});
  ASSERT_EQ(translated.status, 0) << translated.err;
  EXPECT_EQ(translated.out, "en/script.asm: 2 strings translated\n");
  EXPECT_EQ(translated.err, "");

  // Both games are played the same way and compared without offsets, because the longer English
  // strings shift every instruction after them.
  std::vector<std::string> original = withoutOffsets(run({"vexrun", "."}).out);
  const std::vector<std::string> english = withoutOffsets(run({"vexrun", "en"}).out);
  // The loop below indexes both traces with one counter, so a difference in length must end the
  // test first.
  ASSERT_EQ(english.size(), original.size());
  std::vector<std::string> changed;
  for (std::size_t k = 0; k < original.size(); ++k) {
    if (english[k] != original[k]) changed.push_back(original[k] + " -> " + english[k]);
  }
  // Exactly the two translated messages may differ, one in each script; a changed instruction or a
  // lost line anywhere else would add an entry.
  EXPECT_EQ(changed, (std::vector<std::string>{
                         "start.txt message \"八月の終わり、町へ帰ってきた。\" -> start.txt message \"At the end of "
                         "August I came back to the town.\"",
                         "scene2.txt message \"丘の上は風が強かった。\" -> scene2.txt message \"The wind was strong on "
                         "the hill.\"",
                     }));
}

// Every msgstr of a template filled in with "EN " and its msgid.
std::string translatedEverywhere(const std::string& pot) {
  std::istringstream in(pot);
  std::string po, id;
  for (std::string line; std::getline(in, line);) {
    // The prefix is 7 characters and the closing quote 1, hence the 8: for msgid "A", 9 characters
    // long, one character is kept.
    if (line.starts_with("msgid \"")) id = line.substr(7, line.size() - 8);
    // The header has an empty msgid, so its msgstr is left alone; filling it in would spoil the
    // header fields on the lines that follow.
    if (line == "msgstr \"\"" && !id.empty()) line = "msgstr \"EN " + id + "\"";
    po += line + "\n";
  }
  return po;
}

TEST_F(CompiledScriptCommandsTest, APatchedGameLeavesEveryEntryButTheChangedOneTranslatedAfterMsgmerge) {
  write("start.txt", "load_image room.png:\n" + std::string(kStart));
  ASSERT_EQ(run({"sclm2", "-o", "script", "start.txt", "scene2.txt"}).status, 0);
  // Taken from the game before the patch, so this file stands for a finished translation that the
  // patch makes out of date.
  write("en.po", translatedEverywhere(run({"sclm2", "--extract-text", "script.asm"}).out));

  // The patch: a page at the start, a picture renamed, one line edited.
  std::string patched = "'序章。'p:\nload_image room-2.png:\n" + std::string(kStart);
  // The edit is small, so that msgmerge can pair the new text with the old one. The new page above
  // it also moves every later string, which must not cost any translation.
  patched.replace(patched.find("家に帰った。"), std::string_view("家に帰った。").size(), "家に帰って眠った。");
  write("start.txt", patched);
  ASSERT_EQ(run({"sclm2", "-o", "script", "start.txt", "scene2.txt"}).status, 0);
  write("game.pot", run({"sclm2", "--extract-text", "script.asm"}).out);
  const ProgramResult merged = run({"/usr/bin/msgmerge", "--quiet", "-o", "merged.po", "en.po", "game.pot"});
  ASSERT_EQ(merged.status, 0) << merged.err;

  const ProgramResult statistics = run({"/usr/bin/msgfmt", "--statistics", "-o", "/dev/null", "merged.po"});
  // The patched game has eight entries: the title, two captions and five distinct messages. The
  // edited line is fuzzy and the new page untranslated, which leaves six. msgfmt prints its
  // statistics on standard error.
  EXPECT_EQ(statistics.err, "6 translated messages, 1 fuzzy translation, 1 untranslated message.\n");
  const ProgramResult fuzzy = run({"/usr/bin/msgattrib", "--only-fuzzy", "--no-obsolete", "merged.po"});
  // The fuzzy entry pairs the new text with the translation of the old one, a suggestion that the
  // player must not show.
  EXPECT_NE(fuzzy.out.find("msgid \"家に帰って眠った。\"\nmsgstr \"EN 家に帰った。\""), std::string::npos) << fuzzy.out;
  const ProgramResult untranslated = run({"/usr/bin/msgattrib", "--untranslated", "merged.po"});
  EXPECT_NE(untranslated.out.find("msgid \"序章。\""), std::string::npos) << untranslated.out;

  // Dropped into the game folder, the merged file plays the patched game.
  fs::create_directories(folder_ / "translations");
  // The file is named after the language that is asked for below.
  fs::copy_file(folder_ / "merged.po", folder_ / "translations" / "en.po");
  // The second choice leads to the label whose line was edited; the first would load the other
  // script instead.
  const ProgramResult played = run({"vexrun", "--language", "en", "--choose", "2", "."});
  ASSERT_EQ(played.status, 0) << played.err;
  // The new page and the edited line appear in the original language, while the untouched strings
  // appear translated.
  for (const std::string_view line : {"message \"序章。\"", "message \"EN 八月の終わり、町へ帰ってきた。\"",
                                      "message \"家に帰って眠った。\"" /* fuzzy: the original */,
                                      "wnd_title \"EN 星の見える丘\"", "choice 2 \"EN 家に帰る\""}) {
    EXPECT_NE(played.out.find(line), std::string::npos) << line << "\n" << played.out;
  }
}

TEST_F(CompiledScriptCommandsTest, UsageErrorsEndWith64AndBadInputWith1) {
  // Each input is broken in one way: bad.asm is plain text, other.po names a script this game does
  // not have, broken.po goes wrong on its third line, and empty.po has only a comment. en.po is
  // valid, so rows using it fail for their arguments.
  write("bad.asm", "RAZODIZE");
  write("other.po", "msgctxt \"x.txt 0\"\nmsgid \"a\"\nmsgstr \"b\"\n");
  write("broken.po", "msgid \"a\"\nmsgstr \"b\"\nnonsense\n");
  write("empty.po", "# nothing translated yet\n");
  write("en.po", "msgctxt \"start.txt 0\"\nmsgid \"星の見える丘\"\nmsgstr \"Hill\"\n");
  write("long.po", "msgctxt \"start.txt 0\"\nmsgid \"星の見える丘\"\n\nmsgstr \"" + std::string(256, 'x') + "\"\n");
  // Status 64 is for arguments that make no sense by themselves, 1 for files that cannot be used.
  // The row for razodize ends with 2, as that program has no such mode. An output of ./SCRIPT must
  // be recognised as script.asm despite the other spelling and case.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"sclm2", "--decompile"}, 64, "sclm2: --decompile needs a value"},
      {{"sclm2", "--decompile", "script.asm", "--encoding", "auto"}, 64, "unknown encoding auto (sjis or utf-8)"},
      {{"sclm2", "--decompile", "script.asm", "more.asm"}, 64, "unexpected argument more.asm"},
      {{"sclm2", "--decompile", "script.asm", "--extract-text", "script.asm"}, 64, "only one of"},
      {{"sclm2", "--decompile", "script.asm", "-x"}, 64, "unknown option -x"},
      {{"sclm2", "--extract-text", "script.asm", "-o", "x"}, 64, "it takes no -o"},
      {{"sclm2", "--extract-text", "script.asm", "--encoding", "sjis"}, 64, "--encoding belongs to --decompile"},
      {{"sclm2", "--translate", "en.po", "script.asm"}, 64, "--translate needs -o OUT"},
      {{"sclm2", "--translate", "en.po", "-o", "out"}, 64, "no compiled script given"},
      {{"sclm2", "--translate", "en.po", "-o", "", "script.asm"}, 64, "-o needs a name"},
      {{"sclm2", "--translate", "en.po", "-o", "out/", "script.asm"}, 64,
       "--translate -o out/ names a folder; give the game a name, as in -o en/script"},
      {{"sclm2", "--translate", "en.po", "-o", "out/..", "script.asm"}, 64, "names a folder"},
      {{"sclm2", "--translate", "en.po", "-o", "script", "script.asm"}, 1,
       "sclm2: script.asm is script.asm itself; write the translation elsewhere"},
      {{"sclm2", "--translate", "en.po", "-o", "./SCRIPT", "script.asm"}, 1, "is script.asm itself"},
      {{"sclm2", "--translate", "empty.po", "-o", "out", "script.asm"}, 1,
       "sclm2: empty.po: no entries; the game would stay untranslated"},
      {{"razodize", "--decompile", "script.asm"}, 2, "razodize: unknown option --decompile"},
      {{"sclm2", "--extract-text", "missing.asm"}, 1, "sclm2: cannot read missing.asm"},
      {{"sclm2", "--decompile", "bad.asm", "-o", "out"}, 1, "sclm2: bad.asm: not a compiled script"},
      {{"sclm2", "--translate", "missing.po", "-o", "out", "script.asm"}, 1, "sclm2: cannot read missing.po"},
      {{"sclm2", "--translate", "broken.po", "-o", "out", "script.asm"}, 1, "sclm2: broken.po:3: keyword \"nonsense\" unknown"},
      {{"sclm2", "--translate", "long.po", "-o", "out", "script.asm"}, 1,
       "sclm2: long.po:4: the translation is 256 bytes in Shift-JIS, more than the 255 a window title holds"},
      {{"sclm2", "--translate", "other.po", "-o", "out", "script.asm"}, 1,
       "sclm2: other.po: 1 of its 1 entries name no string of script.asm; it was made for another game"},
  };
  for (const auto& c : cases) {
    const ProgramResult result = run(c.arguments);
    const std::string what = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(result.status, c.status) << what << "\n" << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << what << "\n" << result.err;
    // Nothing may reach standard output on failure, where a redirected template or command would
    // otherwise be mistaken for a result.
    EXPECT_EQ(result.out, "") << what;
    // Wrong arguments are answered with the usage of these modes as well as the specific message.
    if (c.status == 64) {
      EXPECT_NE(result.err.find("usage: sclm2 --decompile"), std::string::npos) << what;
    }
  }
  // The failing commands shared the output name out, so neither a compiled script nor a folder of
  // that name may be left behind by any of them.
  EXPECT_FALSE(fs::exists(folder_ / "out.asm"));
  EXPECT_FALSE(fs::exists(folder_ / "out"));
}

}  // namespace
}  // namespace vex::testing
