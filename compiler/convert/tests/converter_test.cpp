/*
 * Runs the converter on real files in a temporary folder and checks both results it can have: the
 * bytes of the .obj file and the boxes it reports. Failures are checked for their line number or
 * file name and, in several tests, for leaving no new output behind. The later tests cover the
 * source encoding, both guessed and given as an option.
 */
#include "compiler/convert/converter.h"

#include "boxes/testing/recording_box_reporter.h"
#include "common/testing/script_bytes.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

// Each call builds a new converter, but the folder and the recorded boxes last for the whole test.
// Boxes therefore add up over several calls, which is why tests count them before reading the
// first.
struct ConverterTest : testing::Test {
  bool convert(std::string_view sourceName, SourceEncoding encoding = SourceEncoding::Auto) {
    return Converter(ToolVariant::Sclm2, CommandKeywords{}, boxes, encoding)
        .convert(GamePath(folder.path()), sourceName);
  }

  TempFolder folder;
  RecordingBoxReporter boxes;
};

// Everything after the first full stop is dropped, so "ch1.final.txt" and "ch1.txt" would share
// one output name.
TEST(IntermediateFileName, IsThePartBeforeTheFirstFullStop) {
  EXPECT_EQ(intermediateFileName("scene1.txt"), "scene1.obj");
  EXPECT_EQ(intermediateFileName("ch1.final.txt"), "ch1.obj");
  EXPECT_EQ(intermediateFileName("noext"), "noext.obj");
}

TEST_F(ConverterTest, WritesTheIntermediateFile) {
  folder.write("ch1.final.txt", "'abc'p:\r\n");
  ASSERT_TRUE(convert("ch1.final.txt"));
  EXPECT_TRUE(boxes.boxes.empty());
  // The message becomes opcode 1 with its text, and the single word p adds two opcodes, 2 and 4,
  // before the script is closed.
  const Bytes expected = ExpectedScript().op(1).text("abc").op(2).op(4).closed();
  EXPECT_EQ(folder.read("ch1.obj"), std::string(expected.begin(), expected.end()));
}

TEST_F(ConverterTest, SyntaxErrorIsReportedUnderTheFileCaptionAndKeepsTheOldOutput) {
  folder.write("a.txt", "n:\r\nbogus:\r\n");
  folder.write("a.obj", "old");
  EXPECT_FALSE(convert("a.txt"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, sjis("処理中のファイル：a.txt"));
  EXPECT_EQ(boxes.boxes[0].text, sjis("2行目\nコマンドが理解できません。"));
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Failure);
  EXPECT_EQ(folder.read("a.obj"), "old");
}

TEST_F(ConverterTest, MissingSourceIsReportedByName) {
  EXPECT_FALSE(convert(sjis("場面.txt")));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, sjis("処理中のファイル：場面.txt"));
  EXPECT_EQ(boxes.boxes[0].text, sjis("ファイル「場面.txt」を開けませんでした。"));
}

TEST_F(ConverterTest, UnwritableOutputIsReportedByName) {
  folder.write("a.txt", "n:\r\n");
  // A directory already bearing the output's name makes the file impossible to create, without
  // relying on access rights.
  std::filesystem::create_directory(folder.path() / "a.obj");
  EXPECT_FALSE(convert("a.txt"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, sjis("ファイル「a.obj」を作成できませんでした。"));
}

TEST_F(ConverterTest, SourceNamesIgnoreLetterCase) {
  folder.write("Scene.TXT", "n:\r\n");
  ASSERT_TRUE(convert("scene.txt"));
  // The output takes its name from the spelling asked for, not from the file on disk; this shows
  // where file names tell letter case apart.
  EXPECT_TRUE(folder.exists("scene.obj"));
}

// One scenario in its home format and as a UTF-8 editor saves it.
constexpr std::string_view kScenario =
    "wnd_title 夏の終わり:\r\n"
    "'「……はい」'p:\r\n"
    "; 〜 コメント\r\n"
    "'鐘の音が鳴りました。'r:\r\n";

std::string withLineFeeds(std::string_view text) {
  std::string result;
  for (const char byte : text) {
    if (byte != '\r') result.push_back(byte);
  }
  return result;
}

TEST_F(ConverterTest, Utf8SourcesWithAnyLineEndsGiveTheShiftJisScript) {
  folder.write("sjis.txt", sjis(kScenario));
  ASSERT_TRUE(convert("sjis.txt"));
  // The Shift-JIS form sets the reference, and every UTF-8 form below must give the same bytes.
  const std::string expected = folder.read("sjis.obj");

  // The three forms are CRLF, bare line feeds, and bare line feeds after a byte order mark.
  const std::string utf8Forms[] = {std::string(kScenario), withLineFeeds(kScenario),
                                   "\xEF\xBB\xBF" + withLineFeeds(kScenario)};
  for (const std::string& form : utf8Forms) {
    folder.write("utf8.txt", form);
    ASSERT_TRUE(convert("utf8.txt")) << form;
    EXPECT_EQ(folder.read("utf8.obj"), expected) << form;
  }
  folder.write("forced.txt", withLineFeeds(kScenario));
  ASSERT_TRUE(convert("forced.txt", SourceEncoding::Utf8));
  EXPECT_EQ(folder.read("forced.obj"), expected);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ConverterTest, ACharacterShiftJisCannotHoldNamesItsLineAndWritesNothing) {
  folder.write("a.txt", "n:\n'雨'p:\n'晴れ😀'p:\n");
  EXPECT_FALSE(convert("a.txt"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, sjis("処理中のファイル：a.txt"));
  EXPECT_EQ(boxes.boxes[0].text, sjis("3行目\nShift-JISで表せない文字 U+1F600 があります。"));
  EXPECT_FALSE(folder.exists("a.obj"));
}

TEST_F(ConverterTest, TheEncodingOptionOverridesTheGuess) {
  // Shift-JIS read as UTF-8: its second line is no UTF-8.
  folder.write("a.txt", "n:\r\n" + sjis("'雨'p:\r\n"));
  EXPECT_FALSE(convert("a.txt", SourceEncoding::Utf8));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, sjis("2行目\nUTF-8として読めないバイトがあります。"));

  // UTF-8 read as Shift-JIS goes through unchanged, as before there was a guess.
  folder.write("b.txt", "'雨'p:\n");
  ASSERT_TRUE(convert("b.txt", SourceEncoding::ShiftJis));
  // The expected text is the literal's own UTF-8 bytes, not passed through sjis(), which shows
  // that the bytes were copied unconverted.
  const Bytes expected = ExpectedScript().op(1).text("雨").op(2).op(4).closed();
  EXPECT_EQ(folder.read("b.obj"), std::string(expected.begin(), expected.end()));
}

TEST_F(ConverterTest, AShiftJisLinePastedIntoAUtf8SourceIsRefusedWithItsLine) {
  const std::string mixed = "'雨'p:\n; 晴れ\n" + sjis("'雪'p:\n") + "'霧'p:\n";
  folder.write("a.txt", mixed);
  EXPECT_FALSE(convert("a.txt"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, sjis("3行目\nUTF-8として読めないバイトがありますが、1行目はUTF-8で書かれています。"
                                      "ファイル全体を一つの文字コードで保存してください。"));
  EXPECT_FALSE(folder.exists("a.obj"));
  // Must come after the check that a.obj is absent, because this conversion succeeds and writes
  // it.
  EXPECT_TRUE(convert("a.txt", SourceEncoding::ShiftJis)) << "the option still reads it as Shift-JIS";
}

}  // namespace
}  // namespace vex::sclm
