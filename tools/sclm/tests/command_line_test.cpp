/*
 * Checks the command line in two stages: first how arguments become a mode, names and an encoding,
 * then what running them does to a temporary folder. The run tests pass their arguments through
 * the same parser, so they cover both stages together. Results are read from the exit code, the
 * recorded boxes and the files left behind. The console reporter is tested at the end with string
 * streams in place of the real output.
 */
#include "tools/sclm/command_line.h"

#include "common/sjis.h"
#include "boxes/console_box_reporter.h"
#include "boxes/testing/recording_box_reporter.h"
#include "common/testing/script_bytes.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace vex::sclm {
namespace {

using Mode = CommandLine::Mode;

CommandLine parse(std::vector<std::string_view> arguments) { return CommandLine::parse(arguments); }

TEST(CommandLineParse, Modes) {
  struct Row {
    std::vector<std::string_view> arguments;
    Mode mode;
  };
  // After "--" a leading dash no longer marks an option, so "-a.txt" is a source. An encoding may
  // stand before or after the names and goes with --saved, but an output name does not.
  const Row rows[] = {
      {{}, Mode::Window},
      {{"--help"}, Mode::Help},
      {{"-h"}, Mode::Help},
      {{"--saved"}, Mode::Saved},
      {{"a.txt"}, Mode::Build},
      {{"-o", "game", "a.txt"}, Mode::Build},
      {{"--", "-a.txt"}, Mode::Build},
      {{"-o"}, Mode::Invalid},
      {{"-o", "game"}, Mode::Invalid},
      {{"-x", "a.txt"}, Mode::Invalid},
      {{"--saved", "a.txt"}, Mode::Invalid},
      {{"--help", "a.txt"}, Mode::Invalid},
      {{"-o", "", "a.txt"}, Mode::Invalid},
      {{"--encoding", "utf-8", "a.txt"}, Mode::Build},
      {{"a.txt", "--encoding", "SJIS"}, Mode::Build},
      {{"--encoding", "auto", "--saved"}, Mode::Saved},
      {{"--encoding", "latin1", "a.txt"}, Mode::Invalid},
      {{"a.txt", "--encoding"}, Mode::Invalid},
      {{"--saved", "-o", "x"}, Mode::Invalid},
  };
  for (const Row& row : rows) {
    const CommandLine commandLine = parse(row.arguments);
    EXPECT_EQ(commandLine.mode, row.mode) << testing::PrintToString(row.arguments);
    // A problem text must be present exactly when the mode is Invalid.
    EXPECT_EQ(commandLine.mode == Mode::Invalid, !commandLine.problem.empty());
  }
}

TEST(CommandLineParse, EncodingDefaultsToTheGuess) {
  EXPECT_EQ(parse({"a.txt"}).encoding, SourceEncoding::Auto);
  EXPECT_EQ(parse({"--encoding", "utf-8", "a.txt"}).encoding, SourceEncoding::Utf8);
  EXPECT_EQ(parse({"--encoding", "sjis", "a.txt"}).encoding, SourceEncoding::ShiftJis);
  // This line lacks sources as well, yet the empty name is the problem reported.
  EXPECT_EQ(parse({"-o", ""}).problem, "-o needs a name");
}

TEST(CommandLineParse, NamesBecomeShiftJisInOrder) {
  const CommandLine commandLine = parse({"b.txt", "-o", "ゲーム", "序章.txt"});
  EXPECT_EQ(commandLine.outputName, sjis("ゲーム"));
  // Source order matters, as the option between the two names must not disturb it.
  EXPECT_EQ(commandLine.sourceNames, (std::vector<std::string>{"b.txt", sjis("序章.txt")}));
  EXPECT_EQ(parse({"a.txt"}).outputName, "script");
  // A leading "./" is dropped, leaving the bare name.
  EXPECT_EQ(parse({"./a.txt"}).sourceNames, std::vector<std::string>{"a.txt"});
  EXPECT_EQ(parse({"\xF0\x9F\x98\x80.txt"}).mode, Mode::Invalid);  // no CP932 form
}

struct RunTest : testing::Test {
  int run(std::vector<std::string_view> arguments, ToolVariant variant = ToolVariant::Sclm2) {
    return runCommandLine(variant, parse(arguments), GamePath(folder.path()), boxes);
  }

  TempFolder folder;
  RecordingBoxReporter boxes;
};

TEST_F(RunTest, BuildsWithTheSavedKeywordsAndWritesNoSettings) {
  folder.write("sclm2cmd.dat", "fin\r\n");
  // The first line of the keyword file replaces the word for the end command, so this source
  // compiles only if that file was read.
  folder.write("a.txt", "fin:\r\n");
  folder.write("b.txt", "n:\r\n");
  EXPECT_EQ(run({"-o", "game", "a.txt", "b.txt"}), 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Success);
  // One zero is the end command and the other closes the script. The explicit length is needed
  // because a plain literal would stop at the first zero.
  EXPECT_EQ(folder.read("a.obj"), std::string("\0\0", 2));
  EXPECT_TRUE(folder.exists("game.asm"));
  EXPECT_FALSE(folder.exists("razoDize.dat"));
  EXPECT_EQ(folder.read("sclm2cmd.dat"), "fin\r\n");
}

TEST_F(RunTest, RazodizeIgnoresTheKeywordFile) {
  folder.write("sclm2cmd.dat", "fin\r\n");
  folder.write("a.txt", "fin:\r\n");
  EXPECT_EQ(run({"a.txt"}, ToolVariant::Razodize), 1);
  EXPECT_EQ(boxes.boxes.at(0).text, sjis("1行目\nコマンドが理解できません。"));
}

TEST_F(RunTest, SavedUsesTheListAndOutputNameOfTheSettings) {
  folder.write("razoDize.dat", "saved\r\ntxt\r\nb.txt\r\na.txt\r\n");
  folder.write("a.txt", "n:\r\n");
  folder.write("b.txt", "w:\r\n");
  EXPECT_EQ(run({"--saved"}), 0);
  const std::string file = folder.read("saved.asm");
  // substr throws when it starts past the end, so a short file has to stop the test here.
  ASSERT_GT(file.size(), 25u);
  // The first linked file's name begins at byte 25; finding b.txt there shows that the saved order
  // is kept, not sorted.
  EXPECT_EQ(file.substr(25, 5), "b.txt");
}

TEST_F(RunTest, SavedWithoutAListFails) {
  EXPECT_EQ(run({"--saved"}), 1);
  EXPECT_EQ(boxes.boxes.at(0).text, sjis("変換するファイルがありません。"));
}

TEST(ConsoleBoxReporter, PrintsTitleAndTextInUtf8ToTheRightStream) {
  std::ostringstream out;
  std::ostringstream err;
  ConsoleBoxReporter reporter(out, err);
  reporter.show(sjis("処理中のファイル：a.txt"), sjis("1行目\n不正なコマンドです。"), BoxKind::Failure);
  // Failures go to the error stream and leave the normal one empty; the success below does the
  // opposite.
  EXPECT_EQ(err.str(), "処理中のファイル：a.txt\n1行目\n不正なコマンドです。\n");
  EXPECT_EQ(out.str(), "");
  reporter.show(sjis("終了"), sjis("変換と連結が終了しました。"), BoxKind::Success);
  EXPECT_EQ(out.str(), "終了\n変換と連結が終了しました。\n");
}

}  // namespace
}  // namespace vex::sclm
