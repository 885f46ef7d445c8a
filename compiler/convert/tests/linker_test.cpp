/*
 * Links small intermediate files in a temporary folder and checks the single .asm file that
 * results: a directory in list order, followed by the contents of the files. A test first writes
 * the .obj files that its listed .txt names lead to, then calls link, then reads the output back
 * at fixed offsets or looks at the boxes the reporter recorded.
 */
#include "compiler/convert/linker.h"

#include "common/binary_io.h"
#include "boxes/testing/recording_box_reporter.h"
#include "common/testing/script_bytes.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace vex::sclm {
namespace {

struct LinkerTest : testing::Test {
  // Names are given as sources; the .obj files must already be in the folder.
  bool link(std::vector<std::string> names, std::string_view output = "script") {
    return Linker(boxes).link(GamePath(folder.path()), names, output);
  }
  Bytes readBytes(std::string_view name) const {
    const std::string text = folder.read(name);
    return {text.begin(), text.end()};
  }

  TempFolder folder;
  RecordingBoxReporter boxes;
};

TEST_F(LinkerTest, LaysOutTheDirectoryInListOrder) {
  folder.write("a.obj", std::string(10, 'A'));
  folder.write("b.obj", std::string(20, 'B'));
  ASSERT_TRUE(link({"a.txt", "b.txt"}));
  EXPECT_TRUE(boxes.boxes.empty());

  const Bytes file = readBytes("script.asm");
  // 46 bytes of header, then 10 of a.obj and 20 of b.obj.
  ASSERT_EQ(file.size(), 76u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "RAZODIZE");
  EXPECT_EQ(getU32(file, 8), 46u);  // headerSize = 14 + 16 + 16
  EXPECT_EQ(getU16(file, 12), 2u);
  // Entry 0: index, name length, offset, size, name.
  EXPECT_EQ(getU16(file, 14), 0u);
  EXPECT_EQ(file[16], 5);
  EXPECT_EQ(getU32(file, 17), 46u);
  EXPECT_EQ(getU32(file, 21), 10u);
  EXPECT_EQ(std::string(file.begin() + 25, file.begin() + 30), "a.txt");
  // Entry 1.
  EXPECT_EQ(getU16(file, 30), 1u);
  // The second file begins where the first ends: 46 + 10.
  EXPECT_EQ(getU32(file, 33), 56u);
  EXPECT_EQ(getU32(file, 37), 20u);
  EXPECT_EQ(file[46], 'A');
  EXPECT_EQ(file[55], 'A');
  EXPECT_EQ(file[56], 'B');
  EXPECT_EQ(file[75], 'B');
}

TEST_F(LinkerTest, DirectoryKeepsTheWholeSourceName) {
  folder.write("ch1.obj", std::string(10, 'x'));
  ASSERT_TRUE(link({"ch1.final.txt"}, "game"));
  const Bytes file = readBytes("game.asm");
  // The contents come from ch1.obj, the name cut at its first dot, but the entry holds all 13
  // bytes after its 11 fixed ones.
  EXPECT_EQ(getU32(file, 8), 14u + 11u + 13u);
  EXPECT_EQ(file[16], 13);
  EXPECT_EQ(file.size(), 14u + 11u + 13u + 10u);
}

TEST_F(LinkerTest, EmptyOutputNameGivesDotAsm) {
  folder.write("a.obj", "x");
  ASSERT_TRUE(link({"a.txt"}, ""));
  EXPECT_TRUE(folder.exists(".asm"));
}

TEST_F(LinkerTest, EmptyListIsRefused) {
  EXPECT_FALSE(link({}));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, sjis("おおっと"));
  EXPECT_EQ(boxes.boxes[0].text, sjis("保存すべきファイルがありません。"));
}

TEST_F(LinkerTest, MissingIntermediateFileIsNamedAndTheOldOutputKept) {
  folder.write("a.obj", "x");
  folder.write("script.asm", "old");
  // a.obj can be read, so this fails only at the second name, and the output must still be
  // untouched by then.
  EXPECT_FALSE(link({"a.txt", "b.txt"}));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, sjis("おおっと"));
  EXPECT_EQ(boxes.boxes[0].text, sjis("ファイル「b.obj」を開けませんでした。"));
  EXPECT_EQ(folder.read("script.asm"), "old");
}

TEST_F(LinkerTest, OutputThatCannotBeCreatedIsReported) {
  folder.write("a.obj", "x");
  // A directory of the same name keeps the output file from being created.
  std::filesystem::create_directory(folder.path() / "script.asm");
  EXPECT_FALSE(link({"a.txt"}));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, sjis("ファイルの作成に失敗しました。"));
}

}  // namespace
}  // namespace vex::sclm
