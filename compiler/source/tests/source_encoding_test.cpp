#include "compiler/source/source_encoding.h"

#include "common/sjis.h"
#include "common/testing/script_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vex::sclm {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

const char* nameOf(SourceEncoding encoding) {
  switch (encoding) {
    case SourceEncoding::Auto:
      return "auto";
    case SourceEncoding::ShiftJis:
      return "sjis";
    case SourceEncoding::Utf8:
      return "utf-8";
  }
  return "?";
}

// Real lines of scenarios, short ones among them.
constexpr const char* kJapaneseLines[] = {
    "あ",
    "はい",
    "。",
    "ー",
    "雨",
    "え？",
    "漢字",
    "〜",
    "……",
    "ＣＤ",
    "①",
    "嘘",
    "ｱ",
    "ﾃｧ",
    "ｶﾀｶﾅ",
    "カタカナ",
    "「……」",
    "ありがとう",
    "今日は良い天気ですね。",
    "鐘の音が鳴りました。",
    "二ページ目です。ここでは行を改めて、",
    "「そんなの、嘘に決まってるじゃない！」",
    "髙橋さんは、ﾊﾝｶｸの文字も使います。",
};

// Each line must be taken for UTF-8 in UTF-8 and for Shift-JIS in
// Shift-JIS, alone, as a source line, and inside a message command.
TEST(GuessSourceEncoding, TellsUtf8FromShiftJisOnJapaneseLines) {
  for (const char* line : kJapaneseLines) {
    const std::string sjis = Cp932Text(line).str();
    const std::string forms[] = {"", "\n", "\r\n"};
    for (const std::string& end : forms) {
      for (const std::string& text : {std::string(line) + end, "'" + std::string(line) + "'p:" + end}) {
        const std::string sjisText = utf8ToCp932(text).value();
        EXPECT_EQ(nameOf(guessSourceEncoding(bytesOf(text))), std::string("utf-8")) << text;
        EXPECT_EQ(nameOf(guessSourceEncoding(bytesOf(sjisText))), std::string("sjis")) << text;
      }
    }
    EXPECT_FALSE(sjis.empty());
  }
}

TEST(GuessSourceEncoding, TakesAByteOrderMarkForUtf8AndPlainAsciiForShiftJis) {
  EXPECT_EQ(guessSourceEncoding(bytesOf("\xEF\xBB\xBFn:\n")), SourceEncoding::Utf8);
  EXPECT_EQ(guessSourceEncoding(bytesOf("'abc'p:\r\nend:\r\n")), SourceEncoding::ShiftJis);
  EXPECT_EQ(guessSourceEncoding(bytesOf("")), SourceEncoding::ShiftJis);
  // Not UTF-8 at all (a lone continuation byte): Shift-JIS.
  EXPECT_EQ(guessSourceEncoding(bytesOf("'\x82\xA0'")), SourceEncoding::ShiftJis);
}

// A source of all the lines, one a line, whole in one encoding, then with
// one line pasted in from the other.
TEST(ToShiftJis, RefusesInTheGuessOnlyASourceThatMixesUtf8WithLinesThatCannotBeUtf8) {
  std::string utf8;
  for (const char* line : kJapaneseLines) utf8 += "'" + std::string(line) + "'p:\n";
  const std::string sjisSource = *utf8ToCp932(utf8);

  const ShiftJisSource whole = toShiftJis(bytesOf(sjisSource), SourceEncoding::Auto);
  EXPECT_FALSE(whole.error);
  EXPECT_EQ(whole.bytes, bytesOf(sjisSource));
  EXPECT_FALSE(toShiftJis(bytesOf(utf8), SourceEncoding::Auto).error);

  const std::string pastedShiftJis = "n:\n'雨'p:\n" + sjis("'雪'p:\n") + sjis("'霧'p:\n");
  const std::string pastedUtf8 = sjis("'雪'p:\nn:\n") + "'雨が降る'p:\n";
  const struct {
    std::string source;
    int lineNumber;
    int utf8LineNumber;
  } cases[] = {
      {pastedShiftJis, 3, 2}, {pastedUtf8, 1, 3}, {utf8 + "; " + sjis("注"), int(std::size(kJapaneseLines)) + 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const ShiftJisSource mixed = toShiftJis(bytesOf(c.source), SourceEncoding::Auto);
    ASSERT_TRUE(mixed.error);
    EXPECT_EQ(mixed.error->kind, SourceDecodingError::Kind::Mixed);
    EXPECT_EQ(mixed.error->lineNumber, c.lineNumber);
    EXPECT_EQ(mixed.error->utf8LineNumber, c.utf8LineNumber);
    EXPECT_TRUE(mixed.bytes.empty());
    EXPECT_EQ(toShiftJis(bytesOf(c.source), SourceEncoding::ShiftJis).bytes, bytesOf(c.source));
  }
}

// "n:", then '今日はいい天気ですね。'p: and 'ありがとう'p: in EUC-JP.
constexpr const char* kEucJpSource =
    "n:\n'\xBA\xA3\xC6\xFC\xA4\xCF\xA4\xA4\xA4\xA4\xC5\xB7\xB5\xA4\xA4\xC7\xA4\xB9\xA4\xCD\xA1\xA3'p:\n"
    "'\xA4\xA2\xA4\xEA\xA4\xAC\xA4\xC8\xA4\xA6'p:\n";

// What the guess makes of a whole file: Shift-JIS that happens to hold
// well-formed UTF-8 stays Shift-JIS unless the UTF-8 is clearly meant,
// European words are UTF-8, and UTF-16 and EUC-JP are named.
TEST(ToShiftJis, TakesWhatReadsWhollyAsShiftJisForShiftJisAndNamesTheEncodingsItCannotRead) {
  using Kind = SourceDecodingError::Kind;
  const auto utf16 = [](std::string_view ascii, bool bigEndian) {
    std::string text;
    for (const char c : ascii) text += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return text;
  };
  struct Case {
    const char* what;
    std::string source;
    std::optional<Kind> error;  // nullopt: taken as Shift-JIS, byte for byte
    int lineNumber = 0;
    char32_t codePoint = 0;
  };
  const std::vector<Case> cases{
      {"two half-width kana that are also one UTF-8 symbol", sjis("'こんにちは'p:\n'ﾂｱ'p:\n"), std::nullopt},
      {"two kanji that are also a UTF-8 dash", sjis("'窶拭'p:\n"), std::nullopt},
      {"the same after a Shift-JIS line", sjis("'こんにちは'p:\n'窶拭'p:\n"), std::nullopt},
      {"half-width kana that are also one European letter", sjis("'ﾃｽ'p:\n"), std::nullopt},
      {"half-width kana with a comma", sjis("'ｱﾘｶﾞﾄｳ､ｺﾞｻﾞｲﾏｽ'p:\n"), std::nullopt},
      {"a French word", "'Café au lait'p:\n", Kind::NotInShiftJis, 1, 0xE9},
      {"a UTF-16 byte-order mark", "\xFF\xFE" + utf16("'abc'p:\n", false), Kind::Utf16, 1},
      {"UTF-16 without a mark", utf16("n:\n'abc'p:\n", true), Kind::Utf16, 1},
      {"EUC-JP", kEucJpSource, Kind::EucJp, 2},
  };
  for (const Case& c : cases) {
    const ShiftJisSource result = toShiftJis(bytesOf(c.source), SourceEncoding::Auto);
    if (!c.error) {
      EXPECT_FALSE(result.error) << c.what << ": " << result.error->message();
      EXPECT_EQ(result.bytes, bytesOf(c.source)) << c.what;
      continue;
    }
    ASSERT_TRUE(result.error) << c.what;
    EXPECT_EQ(result.error->kind, *c.error) << c.what;
    EXPECT_EQ(result.error->lineNumber, c.lineNumber) << c.what;
    EXPECT_EQ(result.error->codePoint, c.codePoint) << c.what;
  }
}

}  // namespace
}  // namespace vex::sclm
