/*
 * Compiles two small scripts into a linked game, translates it with a list of PO entries and
 * compares the outcome with a game compiled from source that already holds the translations. That
 * comparison covers the whole file, so moved jumps, lengths and masks are checked along with the
 * strings. Entries name their strings in two ways: entry() is used with a script name and offset
 * as context, byIdentity() with a kind or no context at all.
 */
#include "translation/game_translation.h"

#include "common/compiled_script.h"
#include "common/compiled_script_writer.h"
#include "compiler/convert/script_translator.h"
#include "common/testing/script_bytes.h"

#include <gtest/gtest.h>

#include <optional>

namespace vex::sclm {
namespace {

// A two-script game from UTF-8 sources, strings masked with `mask`.
Bytes game(std::string_view start, std::string_view scene2, TextMask mask = TextMask()) {
  CompiledScriptWriter writer;
  for (const auto& [name, source] : {std::pair{"start.txt", start}, std::pair{"scene2.txt", scene2}}) {
    Bytes script = ScriptTranslator(ToolVariant::Sclm2, CommandKeywords{}).translate(asBytes(sjis(source))).script;
    // The translator's output is taken as masked with the default TextMask, so the strings are
    // changed over to the mask wanted before the script is linked.
    remaskStrings(script, TextMask(), mask);
    writer.add(name, script);
  }
  return writer.link();
}

// The tests rely on the offsets this compiles to: the title at 0, the message at 15, the caption
// at 32. A change to an earlier string or instruction moves those after it.
constexpr std::string_view kStart =
    "wnd_title 丘:\r\nload_image sky.bmp:\r\n'夜になった。'p:\r\nmenu_item b,行く:\r\nmenu_open:\r\n"
    "label_set b:\r\nload_script scene2.txt:\r\n";
constexpr std::string_view kScene2 = "'夜になった。'p:\r\n";

// Marks the context as present whatever its text; byIdentity() corrects that flag for entries
// without one.
PoEntry entry(std::string context, std::string id, std::string translation, int line = 1) {
  PoEntry result;
  result.hasContext = true;
  result.context = std::move(context);
  result.id = std::move(id);
  result.translation = std::move(translation);
  result.translationLine = line;
  return result;
}

std::string repeated(std::string_view text, std::size_t count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

GameTranslation translate(const Bytes& file, const std::vector<PoEntry>& entries) {
  // std::get throws when the bytes do not read as a linked game, so a broken fixture fails the
  // test here.
  return translateGame(std::get<LinkedGame>(readLinkedGame(file)), entries);
}

// The entries come out of offset order, and the new strings are longer than the old: "The Hill" is
// 8 bytes where 丘 was 2 in Shift-JIS. Everything behind them shifts, including the target of label
// b.
TEST(GameTranslation, ReplacesTheStringsOfTheirPlacesAndMovesTheJumps) {
  PoEntry fuzzy = entry("scene2.txt 0", "夜になった。", "Nacht.");
  fuzzy.fuzzy = true;
  const std::vector<PoEntry> entries = {
      entry("start.txt 0", "丘", "The Hill"),
      entry("start.txt 32", "行く", "Go up there"),
      entry("start.txt 15", "夜になった。", "Night fell, and the stars came out."),
      fuzzy,
      entry("start.txt 15", "夜になった。", ""),  // untranslated: found, nothing replaced
  };
  const GameTranslation translation = translate(game(kStart, kScene2), entries);
  ASSERT_EQ(translation.problem, "");
  // Five entries, three replacements. The fuzzy and the empty one find their places, so they do
  // not count as unmatched, yet they change nothing: scene2.txt is expected as it was.
  EXPECT_EQ(translation.translated, 3u);
  EXPECT_EQ(translation.unmatched, 0u);
  EXPECT_EQ(translation.file,
            game("wnd_title The Hill:\r\nload_image sky.bmp:\r\n'Night fell, and the stars came out.'p:\r\n"
                 "menu_item b,Go up there:\r\nmenu_open:\r\nlabel_set b:\r\nload_script scene2.txt:\r\n",
                 kScene2));
}

// Script, offset and original text must all agree with a translatable string. Entries that miss
// are only counted: the problem stays empty and the one good entry is still applied.
TEST(GameTranslation, CountsEntriesOfAnotherGameOrBuild) {
  const std::vector<PoEntry> entries = {
      entry("start.txt 15", "夜になった。", "Night."),
      entry("start.txt 15", "朝になった。", "Morning."),      // the text changed since
      entry("start.txt 16", "夜になった。", "Night."),        // no instruction there
      entry("start.txt 5", "sky.bmp", "night.bmp"),           // file names are not translated
      entry("other.txt 15", "夜になった。", "Night."),
  };
  const GameTranslation translation = translate(game(kStart, kScene2), entries);
  ASSERT_EQ(translation.problem, "");
  EXPECT_EQ(translation.translated, 1u);
  EXPECT_EQ(translation.unmatched, 4u);
}

TEST(GameTranslation, AnotherBuildsGameComesOutWithThisBuildsMask) {
  const GameTranslation translation = translate(game(kStart, kScene2, TextMask(0x3C)),
                                                {entry("scene2.txt 0", "夜になった。", "Night.")});
  ASSERT_EQ(translation.problem, "");
  // The expected game is built with the default mask, so strings without a translation, such as
  // those of start.txt, must be remasked too.
  EXPECT_EQ(translation.file, game(kStart, "'Night.'p:\r\n"));
}

PoEntry byIdentity(std::optional<std::string> context, std::string id, std::string translation, int line = 1) {
  PoEntry result = entry(context.value_or(""), std::move(id), std::move(translation), line);
  // entry() has set the flag to true; without this line a message entry would carry an empty
  // context instead of none.
  result.hasContext = context.has_value();
  return result;
}

TEST(GameTranslation, AnEntryNamedByItsTextAndKindReplacesItInEveryPlace) {
  const std::vector<PoEntry> entries = {
      byIdentity("window title", "丘", "The Hill"),
      byIdentity("choice caption", "行く", "Go up there"),
      byIdentity(std::nullopt, "夜になった。", "Night fell."),  // in both scripts
      byIdentity(std::nullopt, "丘", "Hill"),                    // a message of that text: none
      byIdentity("choice caption", "夜になった。", "Night?"),    // a caption of that text: none
  };
  const GameTranslation translation = translate(game(kStart, kScene2), entries);
  ASSERT_EQ(translation.problem, "");
  // translated counts places, unmatched counts entries: one title, one caption and the message in
  // both scripts make 4, from three entries.
  EXPECT_EQ(translation.translated, 4u);
  EXPECT_EQ(translation.unmatched, 2u);
  EXPECT_EQ(translation.file,
            game("wnd_title The Hill:\r\nload_image sky.bmp:\r\n'Night fell.'p:\r\n"
                 "menu_item b,Go up there:\r\nmenu_open:\r\nlabel_set b:\r\nload_script scene2.txt:\r\n",
                 "'Night fell.'p:\r\n"));
}

// One unusable entry does not hide the next: all three are listed in the order given, each with
// its msgstr line. No file comes out, and problem stays empty because the faults belong to
// entries.
TEST(GameTranslation, EveryEntryThatCannotBeUsedIsNamedAtOnce) {
  const std::vector<PoEntry> entries = {
      byIdentity(std::nullopt, "夜になった。", std::string(1022, 'a'), 7),
      // Counted in Shift-JIS: 128 kana are 256 bytes there, 384 in UTF-8.
      byIdentity("window title", "丘", repeated("あ", 128), 11),
      byIdentity("choice caption", "行く", "Aller à la colline", 15),
  };
  const GameTranslation translation = translate(game(kStart, kScene2), entries);
  EXPECT_EQ(translation.problem, "");
  EXPECT_TRUE(translation.file.empty());
  ASSERT_EQ(translation.entryProblems.size(), 3u);
  // The first two are one byte over their limits, 1022 against 1021 and 256 against 255. Length
  // concerns the whole translation, so byte is npos. In the third, "Aller " takes bytes 0 to 5,
  // which puts à at byte 6.
  const struct {
    int line;
    std::size_t byte;
    std::string text;
  } expected[] = {
      {7, std::string::npos, "the translation is 1022 bytes in Shift-JIS, more than the 1021 a message holds"},
      {11, std::string::npos, "the translation is 256 bytes in Shift-JIS, more than the 255 a window title holds"},
      {15, 6, "the translation has no Shift-JIS form for \"à\""},
  };
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(translation.entryProblems[k].poLine, expected[k].line);
    EXPECT_EQ(translation.entryProblems[k].byte, expected[k].byte);
    EXPECT_EQ(translation.entryProblems[k].text, expected[k].text);
  }
}

}  // namespace
}  // namespace vex::sclm
