#include "tools/sclm/source_encoding.h"

#include "common/sjis.h"
#include "tools/sclm/tests/script_bytes.h"

#include <gtest/gtest.h>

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

// Real lines of scenarios, short ones among them: each must be taken for
// UTF-8 in UTF-8 and for Shift-JIS in Shift-JIS, alone, as a source line,
// and inside a message command.
TEST(GuessSourceEncoding, TellsUtf8FromShiftJisOnJapaneseLines) {
  const char* lines[] = {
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
  for (const char* line : lines) {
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

}  // namespace
}  // namespace vex::sclm
