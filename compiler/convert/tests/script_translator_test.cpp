/*
 * Translates short script sources and compares either the exact bytes written or the exact error
 * text. Two tables of cases, one for each tool variant, pass through expectTranslation, which
 * converts them from UTF-8 to CP932 first. The single tests after them use translate, which passes
 * bytes on unchanged, for malformed characters, long lines, label limits and changed keywords. The
 * last group covers physical line numbers and translateAll, which reports failures through a
 * callback and carries on instead of stopping at the first one.
 */
#include "compiler/convert/script_translator.h"

#include "compiler/source/line_reader.h"

#include "common/testing/script_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vex::sclm {
namespace {

using E = ExpectedScript;

// A source (UTF-8, converted to CP932) and either the script it gives or the
// whole text of the box it stops with (UTF-8, line prefix included).
struct Case {
  // Ends up in the name of the googletest case, so it may hold only letters, digits and
  // underscores and must be unique within its table.
  std::string name;
  std::string source;
  Bytes script;
  // Also selects the check: when it is empty, expectTranslation demands a successful translation.
  std::string message;
};

Case ok(std::string name, std::string source, Bytes script) {
  return {std::move(name), std::move(source), std::move(script), {}};
}
// The script is left empty and is not compared, so a case made here needs a message that is not
// empty.
Case error(std::string name, std::string source, std::string message) {
  return {std::move(name), std::move(source), {}, std::move(message)};
}

// Builds names and messages that lie exactly on a length limit or one byte past it.
std::string repeat(std::size_t count, char byte = 'a') { return std::string(count, byte); }

// Jump targets are byte offsets from the start of the script, and a label stands for the place
// just after the two bytes of its label_set. In JumpForward the jump takes bytes 0 to 4 and
// label_set bytes 5 and 6, so the target is 7. In MenuItem the opcode, target, length and caption
// take 1 + 4 + 2 + 4 bytes and label_set 2 more, which gives 13. Changing the size of anything
// before a label changes the expected target.
std::vector<Case> languageCases() {
  // Numbers may have up to six digits and keep their low 16 bits, so 70000 becomes 70000 - 65536 =
  // 4464. ZeroByteEndsTheLine passes its length of 12, because a string built from the bare
  // literal would stop at the zero byte. The whole text of an error is compared: NumberUnclosed
  // expects no final full stop, while NumberThenBlanksUnclosed expects one.
  return {
      // Messages and the click and line commands.
      ok("MessageThenPage", "'こんにちは'p:", E().op(1).text(sjis("こんにちは")).op(2).op(4).closed()),
      ok("SeveralItemsOnALine", "'abc' w: n:", E().op(1).text("abc").op(2).op(3).closed()),
      ok("MessageKeepsColons", "'a:b;c'", E().op(1).text("a:b;c").closed()),
      ok("EmptyMessage", "''", E().op(1).text("").closed()),
      ok("ClickWaitNewLine", "r:", E().op(2).op(3).closed()),
      ok("CommandsWithoutBlanks", "w:n:", E().op(2).op(3).closed()),
      ok("CommentLine", "; comment", E().closed()),
      ok("BlankLine", "  \t ", E().closed()),
      ok("CommentAfterCommand", "n: ; note", E().op(3).closed()),
      ok("EmptySource", "", E().closed()),
      ok("CrLfLines", "n:\r\n\r\nw:\r\n", E().op(3).op(2).closed()),
      ok("BareLineFeeds", "n:\n\nw:\n", E().op(3).op(2).closed()),
      ok("MixedLineEnds", "'a'\r\n'b'\n", E().op(1).text("a").op(1).text("b").closed()),
      ok("End", "end:", E().op(0).closed()),
      // Commands without arguments.
      ok("BareCommands", "show_image:clear_image:title:menu_open:wave_stop:midi_stop:cd_stop:",
         E().op(6).op(7).op(13).op(15).op(17).op(19).op(21).closed()),
      // File names.
      ok("LoadImageTwoSpaces", "load_image  bg01.bmp:", E().op(5).text("bg01.bmp").closed()),
      ok("PlayWaveAndMidi", "wave_play a.wav:midi_play b.mid:", E().op(16).text("a.wav").op(18).text("b.mid").closed()),
      ok("FileNameOf255Bytes", "load_image " + repeat(255) + ":", E().op(5).text(repeat(255)).closed()),
      ok("LoadScriptSkipsAnySeparator", "load_script:scene2:", E().op(8).text("scene2").closed()),
      ok("LoadScriptJapaneseName", "load_script シナリオ2.txt:", E().op(8).text(sjis("シナリオ2.txt")).closed()),
      // Numbers.
      ok("Wait", "wait 5:", E().op(11).u16(5).closed()),
      ok("WaitKeepsLow16Bits", "wait 70000:", E().op(11).u16(4464).closed()),
      ok("WaitSixDigits", "wait 123456:", E().op(11).u16(123456 & 0xFFFF).closed()),
      ok("NumberWithBlanks", "cd_play \t 2  :", E().op(20).u16(2).closed()),
      ok("NumberAfterColonSeparator", "wait:7:", E().op(11).u16(7).closed()),
      // Window title.
      ok("WindowTitleKeepsSpaces", "wnd_title 私の ゲーム :", E().op(12).text(sjis("私の ゲーム ")).closed()),
      ok("WindowTitleOf255Bytes", "wnd_title " + repeat(255) + ":", E().op(12).text(repeat(255)).closed()),
      // Labels.
      ok("JumpBackward", "label_set a:\r\nlabel_jump a:", E().op(9).op(0).op(10).u32(2).closed()),
      ok("JumpForward", "label_jump a:\r\nlabel_set a:", E().op(10).u32(7).op(9).op(0).closed()),
      ok("EmptyLabelName", "label_set :label_jump :", E().op(9).op(0).op(10).u32(2).closed()),
      ok("LabelOf32Bytes", "label_set " + repeat(32) + ":label_jump " + repeat(32) + ":",
         E().op(9).op(0).op(10).u32(2).closed()),
      ok("MenuItem", "menu_item a, はい:\r\nlabel_set a:", E().op(14).u32(13).text(sjis("はい")).op(9).op(0).closed()),
      ok("MenuItemBlanksBeforeLabelAndCaption",
         "menu_item \t a,\t Yes no:label_set a:", E().op(14).u32(15).text("Yes no").op(9).op(0).closed()),
      ok("ZeroByteEndsTheLine", std::string("n:\0junk'\r\nw:", 12), E().op(3).op(2).closed()),

      // Commands that cannot be understood.
      error("UnknownWord", "bogus:", "1行目\nコマンドが理解できません。"),
      error("EndWithoutColon", "end", "1行目\nコマンドが理解できません。"),
      error("WordWithTab", "w\t:", "1行目\nコマンドが理解できません。"),
      error("LoneCarriageReturn", "n:\rn:\r\n", "1行目\nコマンドが理解できません。"),
      error("LaterLineNumberWithLineFeeds", "n:\n\n; c\nx:", "4行目\nコマンドが理解できません。"),
      error("LaterLineNumber", "n:\r\n\r\n; c\r\nx:", "4行目\nコマンドが理解できません。"),
      error("LabelSetIsNotReduced", "*start:", "1行目\nコマンドが理解できません。"),
      // Invalid and unclosed commands.
      error("EndWithArgument", "end x:", "1行目\n不正なコマンドです。"),
      error("PageNotClosed", "p x:", "1行目\nコマンドが閉じていません。"),
      error("ShowImageWithArgument", "show_image x:", "1行目\n不正なコマンドです。"),
      error("LoadImageWithoutSpace", "load_image:a.bmp:", "1行目\n不正なコマンドです。"),
      error("UnclosedMessage", "'abc\r\n'", "1行目\n文字列が閉じていません。"),
      // File-name arguments.
      error("FileNameWithSpace",
            "load_image bg 01.bmp:", "1行目\nファイル名の前、またはファイル名中にtab又はspaceが存在します。"),
      error("FileNameThenSpace",
            "wave_play a.wav :", "1行目\nファイル名の前、またはファイル名中にtab又はspaceが存在します。"),
      error("FileNameOf256Bytes", "load_image " + repeat(256) + ":",
            "1行目\nファイル名が255文字を超えました。\nファイル名は255文字までしか処理できません。"),
      error("FileNameUnclosed", "midi_play a.mid", "1行目\nコマンドが閉じていません。"),
      error("FileNameMissing", "load_image   ", "1行目\nコマンドが閉じていません。"),
      error("FileNameThenComma", "load_script a,:", "1行目\nコマンドが閉じていません。"),
      // Number arguments.
      error("SevenDigits", "wait 1234567:", "1行目\n数値の桁数が多すぎます。"),
      error("NumberUnclosed", "wait 5", "1行目\nコマンドが閉じていません"),
      error("NumberThenBlanksUnclosed", "wait 5  ", "1行目\nコマンドが閉じていません。"),
      error("NumberWithLetter", "wait 5x:", "1行目\n引数に数値以外の文字が使用されています。"),
      error("NumberMissing", "wait :", "1行目\n引数に数値以外の文字が使用されています。"),
      error("NumberThenComma", "cd_play 2,:", "1行目\nコマンドが閉じていません。"),
      error("NumberAfterBlanksOnly", "wait  ", "1行目\nコマンドが閉じていません。"),
      // Window title.
      error("WindowTitleOf256Bytes", "wnd_title " + repeat(256) + ":",
            "1行目\nウィンドウタイトルの文字数が長すぎます。"),
      error("WindowTitleUnclosed", "wnd_title abc", "1行目\nコマンドが閉じていません。"),
      // Labels.
      error("DuplicateLabel", "label_set a:\r\nlabel_set a:", "2行目\nこのラベル名は既に使われています。"),
      error("LabelOf33Bytes", "label_set " + repeat(33) + ":", "1行目\nラベル名が長すぎます。"),
      error("LabelWithSpace", "label_jump a b:", "1行目\nラベル名にスペースやタブは使えません。"),
      error("LabelWithTab", "label_set a\t:", "1行目\nラベル名にスペースやタブは使えません。"),
      error("LabelUnclosed", "label_set a", "1行目\nコマンドが閉じていません。"),
      error("JumpToMissingLabel", "n:\r\nlabel_jump x:\r\nlabel_set y:", "2行目\nジャンプ先のラベルが見つかりません。"),
      error("LabelsAreCaseSensitive", "label_set A:label_jump a:", "1行目\nジャンプ先のラベルが見つかりません。"),
      // Choice items.
      error("MenuItemWithoutSpace", "menu_item:a,b:", "1行目\n不正なコマンドです。"),
      error("MenuItemWithoutLabel", "menu_item  ", "1行目\nコマンドが閉じていません。"),
      error("MenuItemWithoutComma", "menu_item a b:", "1行目\n引数の数が足りません。"),
      error("MenuItemWithoutCaption", "menu_item a,  ", "1行目\nコマンドが閉じていません。"),
      error("MenuItemUnclosed", "menu_item a, b", "1行目\nコマンドが閉じていません。"),
      error("MenuItemLabelKeepsSpaces", "menu_item a b, c:label_set a:", "1行目\nジャンプ先のラベルが見つかりません。"),
  };
}

// The reduced language writes the same opcodes but spells three commands as a leading character: !
// loads a script, * sets a label and @ jumps to one. Their long words must then be refused, while
// words such as wait and p still work.
std::vector<Case> reducedCases() {
  return {
      ok("LoadScript", "!scene2.txt:", E().op(8).text("scene2.txt").closed()),
      ok("LoadScriptAfterBlanks", "! scene2.txt:", E().op(8).text("scene2.txt").closed()),
      ok("LabelAndJump", "*start:\r\n@start:", E().op(9).op(0).op(10).u32(2).closed()),
      ok("DefaultWords", "'a'p:wait 3:", E().op(1).text("a").op(2).op(4).op(11).u16(3).closed()),
      error("NoLabelSetWord", "label_set start:", "1行目\nコマンドが理解できません。"),
      error("NoLoadScriptWord", "load_script a:", "1行目\nコマンドが理解できません。"),
      error("NoLabelJumpWord", "label_jump a:", "1行目\nコマンドが理解できません。"),
      error("LoadScriptUnclosed", "!a.txt", "1行目\nコマンドが閉じていません。"),
      error("LabelWithSpace", "*a b:", "1行目\nラベル名にスペースやタブは使えません。"),
      error("JumpToMissingLabel", "@nowhere:", "1行目\nジャンプ先のラベルが見つかりません。"),
  };
}

// The assertions return from this function only, not from the calling test, so a test should do
// nothing after it that relies on success.
void expectTranslation(ToolVariant variant, const Case& c) {
  const std::string source = sjis(c.source);
  const Translation translation = ScriptTranslator(variant, CommandKeywords{}).translate(asBytes(source));
  if (c.message.empty()) {
    // The text after << is evaluated only when the assertion fails, so the error is not
    // dereferenced when there is none.
    ASSERT_FALSE(translation.error) << *cp932ToUtf8(translation.error->message());
    EXPECT_EQ(translation.script, c.script);
  } else {
    ASSERT_TRUE(translation.error);
    EXPECT_EQ(translation.error->message(), sjis(c.message)) << *cp932ToUtf8(translation.error->message());
  }
}

// Without this, googletest would number the cases instead of naming them.
std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

class LanguageTest : public testing::TestWithParam<Case> {};
TEST_P(LanguageTest, TranslatesLine) { expectTranslation(ToolVariant::Sclm2, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Sclm2, LanguageTest, testing::ValuesIn(languageCases()), caseName);

// A suite of its own lets this table reuse case names such as LabelWithSpace.
class ReducedLanguageTest : public testing::TestWithParam<Case> {};
TEST_P(ReducedLanguageTest, TranslatesLine) { expectTranslation(ToolVariant::Razodize, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Razodize, ReducedLanguageTest, testing::ValuesIn(reducedCases()), caseName);

// Takes the source as CP932 bytes and does not convert it, so a test can pass bytes that are no
// valid text. Anything outside ASCII has to go through sjis first.
Translation translate(std::string_view source, ToolVariant variant = ToolVariant::Sclm2,
                      const CommandKeywords& keywords = {}) {
  return ScriptTranslator(variant, keywords).translate(asBytes(source));
}

TEST(BinaryBytes, HalfCharacterAtLineEndIsReported) {
  // 0x81 is the first half of a double-byte character. Here the source ends before the second
  // half, so the reader must not look beyond the end.
  const Translation word = translate("n:\r\n\x81");
  ASSERT_TRUE(word.error);
  EXPECT_EQ(word.error->message(), sjis("2行目\nコマンドが理解できません。"));
  // Here the line end follows the half character, and the message still counts as unclosed on its
  // own line.
  const Translation message = translate("'abc\x81\r\n");
  ASSERT_TRUE(message.error);
  EXPECT_EQ(message.error->message(), sjis("1行目\n文字列が閉じていません。"));
}

TEST(BinaryBytes, AnyByteButZeroIsMessageText) {
  std::string text;
  for (int byte = 1; byte < 256; ++byte) {
    // The quote would close the message and the line feed would end the line. The other 253 values
    // must come through unchanged, a carriage return in mid-line among them.
    if (byte != '\'' && byte != '\n') {
      text += static_cast<char>(byte);
    }
  }
  const Translation translation = translate("'" + text + "'");
  ASSERT_FALSE(translation.error);
  EXPECT_EQ(translation.script, E().op(1).text(text).closed());
}

TEST(SourceLines, TellWhereEachLineBeginsInTheScriptAndNameTheLabels) {
  // n: is 1 byte, 'a'p: 6 bytes, label_set 2, label_jump 5.
  const Translation translation = translate("n:\n; note\n\n'a'p: label_set loop:\r\nlabel_jump loop:\n");
  ASSERT_FALSE(translation.error);
  ASSERT_EQ(translation.lines.size(), 3u);
  EXPECT_EQ(std::make_pair(translation.lines[0].offset, translation.lines[0].lineNumber), std::make_pair(0u, 1));
  EXPECT_EQ(std::make_pair(translation.lines[1].offset, translation.lines[1].lineNumber), std::make_pair(1u, 4));
  EXPECT_EQ(std::make_pair(translation.lines[2].offset, translation.lines[2].lineNumber), std::make_pair(9u, 5));
  ASSERT_EQ(translation.labels.size(), 1u);
  EXPECT_EQ(translation.labels[0].name, "loop");
  EXPECT_EQ(translation.labels[0].position, 9u);
}

TEST(LongLines, AreReadIn1023BytePieces) {
  // A message filling a whole piece; the rest of the physical line is line 2.
  const std::string message = "'" + repeat(1021) + "'";
  const Translation fits = translate(message + "n:");
  ASSERT_FALSE(fits.error);
  EXPECT_EQ(fits.script, E().op(1).text(repeat(1021)).op(3).closed());

  const Translation secondLine = translate(message + "x:");
  ASSERT_TRUE(secondLine.error);
  EXPECT_EQ(secondLine.error->lineNumber, 2);

  // One character more pushes the closing quote into the second piece, and a message cannot
  // continue across pieces.
  const Translation tooLong = translate("'" + repeat(1022) + "'");
  ASSERT_TRUE(tooLong.error);
  EXPECT_EQ(tooLong.error->message(), sjis("1行目\n文字列が閉じていません。"));
}

TEST(LongLines, CrLfAfterAFullPieceIsABlankLine) {
  const Translation translation = translate("'" + repeat(1021) + "'\r\nx:");
  ASSERT_TRUE(translation.error);
  EXPECT_EQ(translation.error->lineNumber, 3);
}

// Calls line with 0 to count - 1 and ends each result with CR LF, so line i of the result has the
// number i + 1.
std::string lines(std::size_t count, const std::function<std::string(std::size_t)>& line) {
  std::string source;
  for (std::size_t i = 0; i < count; ++i) {
    source += line(i) + "\r\n";
  }
  return source;
}

TEST(LabelLimits, The256thLabelIsWrittenButNotDefined) {
  const std::string labels = lines(256, [](std::size_t i) { return "label_set l" + std::to_string(i) + ":"; });
  // Numbering starts at l0, so l254 is the 255th label and the last one that can be found.
  const Translation reachable = translate(labels + "label_jump l254:");
  ASSERT_FALSE(reachable.error);
  // 256 label_set commands of 2 bytes, one jump of 5 and the closing byte: the 256th label_set is
  // in the script as well.
  EXPECT_EQ(reachable.script.size(), 256 * 2 + 5 + 1);

  const Translation unreachable = translate(labels + "label_jump l255:");
  ASSERT_TRUE(unreachable.error);
  EXPECT_EQ(unreachable.error->message(), sjis("257行目\nジャンプ先のラベルが見つかりません。"));
}

TEST(LabelLimits, EveryOneOfManyJumpsIsResolved) {
  const std::string source = "n:\r\nlabel_set far:\r\n" + lines(600, [](std::size_t) { return "label_jump far:"; });
  const Translation translation = translate(source);
  ASSERT_FALSE(translation.error);
  for (std::size_t i = 0; i < 600; ++i) {
    // n: and label_set take the first 3 bytes, and each jump takes 5. The label lies at 3 too, so
    // the low byte of every target, next to the opcode, must be 3.
    const std::size_t at = 3 + i * 5;
    ASSERT_EQ(translation.script[at], 10);
    ASSERT_EQ(translation.script[at + 1], 3) << "jump " << i;
  }
}

TEST(ChoiceCaptions, KeepTheir255FirstBytesWithoutSplittingACharacter) {
  std::string kana;
  for (int i = 0; i < 30; ++i) {
    kana += "あ";
  }
  // The limit is in bytes, and each kana takes two in CP932: 200 + 30 * 2.
  const std::string caption = repeat(200) + sjis(kana);  // 260 bytes
  const Translation translation = translate("menu_item a," + caption + ":label_set a:");
  ASSERT_FALSE(translation.error);
  // The length follows the opcode and the 4-byte target, low byte first.
  const std::uint16_t length = translation.script[5] | translation.script[6] << 8;
  EXPECT_EQ(length, 254);  // 200 + 27 whole characters; the 28th would end at byte 256
}

TEST(Keywords, ChangedWordsReplaceTheDefaults) {
  CommandKeywords keywords;
  keywords.setKeyword(Command::ClickWait, "k");
  const Translation changed = translate("k:", ToolVariant::Sclm2, keywords);
  ASSERT_FALSE(changed.error);
  EXPECT_EQ(changed.script, E().op(2).closed());

  // The default word must be gone, not kept beside the new one.
  const Translation old = translate("w:", ToolVariant::Sclm2, keywords);
  ASSERT_TRUE(old.error);
  EXPECT_EQ(old.error->message(), sjis("1行目\nコマンドが理解できません。"));
}

TEST(Keywords, QuoteCharacterCanChange) {
  CommandKeywords keywords;
  keywords.setKeyword(Command::Quote, "\"");
  // With the double quote as delimiter, an apostrophe is ordinary message text.
  const Translation translation = translate("\"it's\"", ToolVariant::Sclm2, keywords);
  ASSERT_FALSE(translation.error);
  EXPECT_EQ(translation.script, E().op(1).text("it's").closed());
  EXPECT_TRUE(translate("'abc'", ToolVariant::Sclm2, keywords).error);
}

TEST(Keywords, EarlierCommandWinsASharedWord) {
  CommandKeywords keywords;
  // NewLine now has the default word of ClickWait. The result is opcode 2, not 3, so the order of
  // the commands decides and a shared word is no error.
  keywords.setKeyword(Command::NewLine, "w");
  const Translation translation = translate("w:", ToolVariant::Sclm2, keywords);
  ASSERT_FALSE(translation.error);
  EXPECT_EQ(translation.script, E().op(2).closed());
}

TEST(Keywords, EmptyWordMatchesALoneColonAndEmptyQuoteNoMessage) {
  CommandKeywords keywords;
  keywords.setKeyword(Command::Title, "");
  keywords.setKeyword(Command::Quote, "");
  // With an empty word for Title, nothing before the colon is a match, and opcode 13 is written.
  const Translation colon = translate(":", ToolVariant::Sclm2, keywords);
  ASSERT_FALSE(colon.error);
  EXPECT_EQ(colon.script, E().op(13).closed());
  // An empty quote word leaves no way to write a message, so the default quote is not understood
  // either.
  EXPECT_TRUE(translate("'a'", ToolVariant::Sclm2, keywords).error);
}

TEST(Keywords, RazodizeKeepsItsFixedWords) {
  CommandKeywords keywords;
  keywords.setKeyword(Command::ClickWait, "k");
  // The changed word k is ignored by this variant, and w keeps its meaning.
  const Translation translation = translate("w:", ToolVariant::Razodize, keywords);
  ASSERT_FALSE(translation.error);
  EXPECT_EQ(translation.script, E().op(2).closed());
}

TEST(Translator, StartsAfreshForEverySource) {
  ScriptTranslator translator(ToolVariant::Sclm2, CommandKeywords{});
  ASSERT_TRUE(translator.translate(asBytes("label_set a:\r\nx:")).error);
  const Translation second = translator.translate(asBytes("label_set a:"));
  ASSERT_FALSE(second.error);
  EXPECT_EQ(second.script, E().op(9).op(0).closed());
}

}  // namespace
}  // namespace vex::sclm

namespace vex::sclm {
namespace {

// Gives one entry for each piece the translator counts as a line, holding the number of the
// physical line it came from. This maps a translator line number back to the line in the source
// file.
TEST(LongLines, CountAsOnePhysicalLineEach) {
  const std::string source = "n:\n" + repeat(2100) + "\r\n" + repeat(1023) + "\n\nn:";
  EXPECT_EQ(physicalLineNumbers(asBytes(source)), (std::vector<int>{1, 2, 2, 2, 3, 3, 4, 5}));
  EXPECT_EQ(physicalLineNumbers(asBytes("")), std::vector<int>{});
}

// What translateAll tells of each failure, in a compact form.
std::string describe(const LineFailure& failure) {
  std::string text = std::to_string(failure.error.lineNumber) + " " + std::to_string(int(failure.error.text)) + " at " +
                     std::to_string(failure.itemStart) + " word \"" + std::string(failure.word) + "\"";
  if (failure.messageBefore)
    text += " after '" + std::string(*failure.messageBefore) + "' ending at " + std::to_string(failure.messageEnd);
  if (!failure.missingLabel.empty()) text += " label " + std::string(failure.missingLabel);
  return text;
}

TEST(TranslateAll, GoesOnAtTheNextLineAndPastEveryMissingLabel) {
  const std::string source =
      "shwo_image:\n"
      "'ok'p: label_jump nowhere:\n"
      "'Let's go'p:\n"
      "label_set here:\n"
      "menu_item elsewhere,Go:\n"
      "end\n";
  std::vector<std::string> failures;
  const Translation all =
      ScriptTranslator(ToolVariant::Sclm2, {}).translateAll(asBytes(source), [&](const LineFailure& failure) {
        failures.push_back(describe(failure));
      });
  const auto code = [](SclmText text) { return std::to_string(int(text)); };
  EXPECT_EQ(failures, (std::vector<std::string>{
                          "1 " + code(SclmText::UnknownCommand) + " at 0 word \"shwo_image\"",
                          "3 " + code(SclmText::UnknownCommand) + " at 5 word \"s\" after 'Let' ending at 5",
                          "6 " + code(SclmText::UnknownCommand) + " at 0 word \"\"",
                          "2 " + code(SclmText::LabelNotFound) + " at 0 word \"\" label nowhere",
                          "5 " + code(SclmText::LabelNotFound) + " at 0 word \"\" label elsewhere",
                      }));
  // translate stops at its first failure, and translateAll must return that same error although it
  // went on.
  const Translation first = translate(source);
  ASSERT_TRUE(all.error);
  EXPECT_EQ(all.error->message(), first.error->message());
  // One failure is enough to withhold the script, including the bytes of lines that were
  // understood.
  EXPECT_TRUE(all.script.empty());
  // Labels from lines that were understood are still returned.
  ASSERT_EQ(all.labels.size(), 1u);
  EXPECT_EQ(all.labels[0].name, "here");
}

}  // namespace
}  // namespace vex::sclm
