/*
 * Converts one source at a time in a temporary folder, using sclm2 with its default keywords. A
 * success must leave the intermediate file and no box, while a failure must return false and show
 * one box that names the file concerned.
 */
#include "tools/sclm/converter.h"

#include "tools/sclm/tests/recording_box_reporter.h"
#include "tools/sclm/tests/script_bytes.h"
#include "tools/sclm/tests/temp_folder.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

struct ConverterTest : testing::Test {
  bool convert(std::string_view sourceName) {
    return Converter(ToolVariant::Sclm2, CommandKeywords{}, boxes).convert(GamePath(folder.path()), sourceName);
  }

  TempFolder folder;
  RecordingBoxReporter boxes;
};

TEST(IntermediateFileName, IsThePartBeforeTheFirstFullStop) {
  EXPECT_EQ(intermediateFileName("scene1.txt"), "scene1.obj");
  // Everything from the first full stop on is cut, so sources that differ only after it, such as
  // ch1.a.txt and ch1.b.txt, share one intermediate file.
  EXPECT_EQ(intermediateFileName("ch1.final.txt"), "ch1.obj");
  EXPECT_EQ(intermediateFileName("noext"), "noext.obj");
}

TEST_F(ConverterTest, WritesTheIntermediateFile) {
  folder.write("ch1.final.txt", "'abc'p:\r\n");
  ASSERT_TRUE(convert("ch1.final.txt"));
  EXPECT_TRUE(boxes.boxes.empty());
  // The quoted text gives op 1 with its characters, and the p command gives ops 2 and 4 before the
  // script is closed.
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
  // A directory under the output's name makes creating the file fail without touching permissions.
  std::filesystem::create_directory(folder.path() / "a.obj");
  EXPECT_FALSE(convert("a.txt"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, sjis("ファイル「a.obj」を作成できませんでした。"));
}

TEST_F(ConverterTest, SourceNamesIgnoreLetterCase) {
  folder.write("Scene.TXT", "n:\r\n");
  ASSERT_TRUE(convert("scene.txt"));
  EXPECT_TRUE(folder.exists("scene.obj"));
}

}  // namespace
}  // namespace vex::sclm
