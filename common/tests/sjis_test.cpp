/*
 * Checks the Shift-JIS helpers: stepping through text by character, comparing without regard to
 * ASCII case, and converting to and from UTF-8. Many cases use second bytes in the ASCII range,
 * such as 0x5C, 0x7E and 0x61, which code working byte by byte would take for a backslash, a tilde
 * or a letter. Others end in a lead byte without its second half; the strict conversions return
 * nothing for such text, while the lossy one puts a question mark there.
 */
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vex {
namespace {

TEST(Sjis, CharacterLengthNeverStepsPastTheEnd) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t position;
    std::size_t length;
  };
  // The length is 2 for a lead byte, 0x81 to 0x9F or 0xE0 to 0xFC, that has another byte after it.
  // A lone lead byte counts as 1, so the length never reaches beyond the text, and 0 is the answer
  // at or past the end.
  const std::vector<Case> cases{
      {"ASCII", "ab", 0, 1},
      {"double-byte", "\x82\xa0x", 0, 2},
      {"first lead byte", "\x81\x40", 0, 2},
      {"last lead byte", "\xfc\x40", 0, 2},
      {"0xA0 is no lead byte", "\xa0\x40", 0, 1},
      {"half-width kana", "\xb1\x40", 0, 1},
      {"0xFD is no lead byte", "\xfd\x40", 0, 1},
      {"lone lead byte at the end", "a\x82", 1, 1},
      {"at the end", "a", 1, 0},
      {"past the end", "a", 5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(characterLength(c.text, c.position), c.length) << c.what;
}

TEST(Sjis, SteppingVisitsEachCharacterOnce) {
  const std::string text = "a\x82\xa0\xb1\x83\x5c\x82";  // a, あ, ｱ, ソ, lone lead byte
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size(); at = nextCharacter(text, at)) starts.push_back(at);
  EXPECT_EQ(starts, (std::vector<std::size_t>{0, 1, 3, 4, 6}));
  EXPECT_EQ(nextCharacter(text, text.size()), text.size());
  // A position past the end is brought back to the size, so a loop that tests for the end still
  // stops.
  EXPECT_EQ(nextCharacter(text, 99), text.size());
}

TEST(Sjis, CaseBlindComparisonFoldsOnlySingleByteLetters) {
  const std::string a = "\x83\x41";   // ア
  const std::string di = "\x83\x61";  // ヂ
  EXPECT_TRUE(equalsIgnoringAsciiCase("Scene2.TXT", "scene2.txt"));
  EXPECT_TRUE(equalsIgnoringAsciiCase(a + "B", a + "b"));
  // The second bytes are 0x41 and 0x61, "A" and "a" if taken alone; folding them would make two
  // different kana equal.
  EXPECT_FALSE(equalsIgnoringAsciiCase(a, di));
  // The brackets are 0x5B and 0x7B, which differ by 0x20 just as letter cases do, so folding by
  // that bit alone would equate them.
  EXPECT_FALSE(equalsIgnoringAsciiCase("[", "{"));
  EXPECT_FALSE(equalsIgnoringAsciiCase("ab", "abc"));
  EXPECT_TRUE(equalsIgnoringAsciiCase("", ""));
}

TEST(Sjis, ConvertsKanaAndKanjiBothWays) {
  struct Case {
    std::string utf8;
    std::string cp932;
  };
  const std::vector<Case> cases{
      {"強制終了", "\x8b\xad\x90\xa7\x8f\x49\x97\xb9"},
      {"あいう", "\x82\xa0\x82\xa2\x82\xa4"},
      {"ソフト", "\x83\x5c\x83\x74\x83\x67"},
      {"ｱｲｳ", "\xb1\xb2\xb3"},
      {"ＭＳ 明朝", "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9"},
      {"save01.dat", "save01.dat"},
      {"", ""},
  };
  // The conversions return optionals, so the empty text has to give an empty string and not a
  // failure.
  for (const Case& c : cases) {
    EXPECT_EQ(utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Sjis, ConversionFailsOnTextWithoutACounterpart) {
  EXPECT_EQ(cp932ToUtf8("ab\x82"), std::nullopt) << "lone lead byte";
  EXPECT_EQ(cp932ToUtf8("\x80"), std::nullopt);
  EXPECT_EQ(utf8ToCp932("\xf0\x9f\x98\x80"), std::nullopt) << "emoji";
  EXPECT_EQ(utf8ToCp932("\xe3\x81"), std::nullopt) << "cut UTF-8 sequence";
}

TEST(Sjis, LossyConversionMarksOnlyTheBytesWithoutAUtf8Form) {
  EXPECT_EQ(cp932ToUtf8Lossy("\x82\xA0\x81"), "あ?");
  // 0xA0 is no lead byte, so it is replaced alone and the "z" after it survives.
  EXPECT_EQ(cp932ToUtf8Lossy("a\xA0z"), "a?z");
}

TEST(Sjis, DrawnTextReadsTheOneByteHalfAsJisRoman) {
  struct Case {
    const char* what;
    std::string cp932;
    std::optional<std::string> utf8;
  };
  // In JIS Roman the single bytes 0x5C and 0x7E are the yen sign and the overline. The same values
  // as second bytes belong to their character, so 0x83 0x5C stays "ソ" and 0x81 0x7E stays "×".
  const std::vector<Case> cases{
      {"yen sign", "\x5c", "¥"},
      {"overline", "~", "‾"},
      {"among ASCII", "C:\x5cgame~1", "C:¥game‾1"},
      {"beside double-byte characters", "\x5c\x82\xa0~", "¥あ‾"},
      {"trail byte 0x5C", "\x83\x5c\x95\x5c", "ソ表"},
      {"trail byte 0x7E", "\x81\x7e", "×"},
      {"other ASCII", "a/|{}", "a/|{}"},
      {"empty", "", ""},
      {"lone lead byte", "\x5c\x82", std::nullopt},
      {"invalid byte", "~\x80", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cp932ToUtf8JisRoman(c.cp932), c.utf8) << c.what;
  EXPECT_EQ(cp932ToUtf8("savedata\x5c~a"), "savedata\\~a") << "file names keep the backslash and tilde";
}

TEST(Cp932Text, HoldsTheConvertedBytesWithATerminator) {
  static const Cp932Text kScriptError{"スクリプトエラー"};
  // Eight characters of two bytes each; the terminator is not counted.
  EXPECT_EQ(kScriptError.size(), 16u);
  EXPECT_EQ(kScriptError.view(), "\x83\x58\x83\x4e\x83\x8a\x83\x76\x83\x67\x83\x47\x83\x89\x81\x5b");
  EXPECT_EQ(kScriptError.c_str()[16], '\0');
}

TEST(Cp932TextDeathTest, AbortsOnALiteralWithoutCp932Form) {
  // The statement runs in a child process, so the abort does not end the test run, and the text is
  // matched against what the child prints to stderr.
  EXPECT_DEATH_IF_SUPPORTED(Cp932Text{"\xf0\x9f\x98\x80"}, "no CP932 form");
}

}  // namespace
}  // namespace vex
