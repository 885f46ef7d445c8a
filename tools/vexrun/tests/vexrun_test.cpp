// Runs the vexrun program on hand-made game folders and checks what it
// prints and how it exits.

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vex {
namespace {

struct RunResult {
  std::string output;
  std::string errors;
  int status = -1;
};

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string readFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

class VexrunTest : public ::testing::Test {
 protected:
  VexrunTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexrun-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~VexrunTest() override { std::filesystem::remove_all(folder_); }

  void writeGame(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& scripts) {
    CompiledScriptWriter writer;
    for (const auto& [name, bytes] : scripts) writer.add(name, bytes);
    const std::vector<std::uint8_t> image = writer.link();
    std::ofstream(folder_ / "game.asm", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
  }

  // Runs vexrun on the game folder.
  RunResult run() { return runWith(quoted(folder_)); }

  // Runs vexrun with these arguments (shell words).
  RunResult runWith(const std::string& arguments) {
    const std::filesystem::path errors = folder_ / "stderr.txt";
    const std::string command = std::string(VEXRUN_PATH) + " " + arguments + " 2>" + quoted(errors);
    RunResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.errors = readFile(errors);
    return result;
  }

  std::filesystem::path folder_;
};

TEST_F(VexrunTest, PrintsEveryInstructionWithItsOperandsAndExitsZeroAtEnd) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::WndTitle, Cp932Text("体験版 \"一\"").str());  // 3 + 11 bytes
  builder.numberOp(Opcode::CdPlay, 2);
  builder.labelSet();
  builder.op(Opcode::WaveStop);
  writeGame({{Cp932Text("序章.txt").str(), *builder.build(TrailingEnd::Append)}});

  const RunResult result = run();

  EXPECT_EQ(result.output,
            "序章.txt 0 wnd_title \"体験版 \\\"一\\\"\"\n"
            "序章.txt 14 cd_play 2\n"
            "序章.txt 17 label_set\n"
            "序章.txt 19 wave_stop\n"
            "序章.txt 20 end\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(VexrunTest, AnswersTextClickAndTimedWaitsAtOnce) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::Message, Cp932Text("はじめまして。").str());  // 3 + 14 bytes
  builder.op(Opcode::ClickWait);
  builder.numberOp(Opcode::Wait, 300);  // thirty seconds of virtual time
  builder.op(Opcode::ShowImage);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});

  const RunResult result = run();

  EXPECT_EQ(result.output,
            "a.txt 0 message \"はじめまして。\"\n"
            "a.txt 17 click_wait\n"
            "a.txt 18 wait 300\n"
            "a.txt 21 show_image\n"
            "a.txt 22 end\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(VexrunTest, StartsFromTheTitleMenu) {
  ScriptBuilder builder;
  builder.op(Opcode::Title);
  builder.op(Opcode::ClickWait);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});

  const RunResult result = run();

  EXPECT_EQ(result.output,
            "a.txt 0 title\n"
            "a.txt 1 click_wait\n"
            "a.txt 2 end\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(VexrunTest, ReportsBoxesAndExitsOneAfterAFatalBox) {
  struct Case {
    std::string what;
    std::vector<std::uint8_t> script;  // empty: no compiled file at all
    std::string output;
  };
  const std::vector<Case> cases{
      {"invalid opcode",
       {std::uint8_t(Opcode::MidiStop), 99},
       "a.txt 0 midi_stop\na.txt 1 invalid(99)\nbox \"スクリプトエラー\" \"スクリプトエラーです。\\n終了します。\"\n"},
      {"no compiled script",
       {},
       "box \"強制終了\" \"スクリプトファイルが不正か、スクリプトファイルが存在しません。\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder_ / "game.asm");
    if (!c.script.empty()) writeGame({{"a.txt", c.script}});
    const RunResult result = run();
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.status, 1);
  }
}

TEST_F(VexrunTest, AScriptThatJumpsToItsEndStopsAsStalled) {
  ScriptBuilder builder;
  builder.labelJump(5);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Omit)}});
  const RunResult result = run();
  EXPECT_EQ(result.output, "a.txt 0 label_jump 5\n");
  EXPECT_EQ(result.status, 2);
}

TEST_F(VexrunTest, ScriptedInputReachesTheWaitsInOrderThenClicksGoOn) {
  ScriptBuilder builder;
  for (const char* text : {"一", "二", "三"}) {
    builder.stringOp(Opcode::Message, Cp932Text(text).str());  // 3 + 2 bytes
    builder.op(Opcode::ClickWait);
  }
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  const std::filesystem::path input = folder_ / "input.txt";
  std::ofstream(input) << "# the first wait ends with Control\n"
                          "key Left Ctrl\n"
                          "\n"
                          "# the second does nothing with these\n"
                          "wheel down\n"
                          "key Left\n"
                          "shot\n"
                          "click\n";
  const std::filesystem::path shots = folder_ / "shots";

  const RunResult result =
      runWith("--input " + quoted(input) + " --choose 2,1 --shots " + quoted(shots) + " " + quoted(folder_));

  EXPECT_EQ(result.output,
            "a.txt 0 message \"一\"\n"
            "a.txt 5 click_wait\n"
            "shot 0001-click_wait.png\n"
            "a.txt 6 message \"二\"\n"
            "a.txt 11 click_wait\n"
            "shot 0002-click_wait.png\n"
            "shot 0003-shot.png\n"
            "a.txt 12 message \"三\"\n"
            "a.txt 17 click_wait\n"
            "shot 0004-click_wait.png\n"
            "a.txt 18 end\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_GT(std::filesystem::file_size(shots / "0003-shot.png"), 0u);
}

TEST_F(VexrunTest, ABadCommandLineOrInputFileStopsBeforePlayingWithStatus64) {
  ScriptBuilder builder;
  builder.op(Opcode::ClickWait);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  const std::filesystem::path input = folder_ / "input.txt";
  const std::string game = quoted(folder_);
  const std::string file = input.string();
  const struct {
    std::string inputText;  // written to input.txt first
    std::string arguments;
    std::string firstErrorLine;
  } cases[] = {
      {"", "--frames " + game, "vexrun: unknown option --frames"},
      {"", game + " --shots", "vexrun: --shots needs a value"},
      {"", "--choose 2,0 " + game,
       "vexrun: --choose takes item numbers from 1 to 12 separated by commas, such as 2,1,3"},
      {"", game + " " + game, "vexrun: one game folder only, not also " + folder_.string()},
      {"", quoted(folder_ / "none"), "vexrun: " + (folder_ / "none").string() + " is not a folder"},
      {"", "--shots " + quoted(folder_ / "game.asm" / "shots") + " " + game,
       "vexrun: cannot make the folder " + (folder_ / "game.asm" / "shots").string()},
      {"", "--input " + quoted(folder_ / "none.txt") + " " + game, "cannot read " + (folder_ / "none.txt").string()},
      {"click\n\njump\n", "--input " + quoted(input) + " " + game,
       file + ":3: unknown event \"jump\" (click, right, key NAME, wheel up, wheel down, choose N, shot)"},
      {"key Dwn\n", "--input " + quoted(input) + " " + game, file + ":1: unknown key name \"Dwn\""},
      {"# choose\nchoose\n", "--input " + quoted(input) + " " + game,
       file + ":2: choose needs an item number from 1 to 12"},
      {"click\nshot\n", "--input " + quoted(input) + " " + game, file + ":2: shot needs --shots DIR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::ofstream(input) << c.inputText;
    const RunResult result = runWith(c.arguments);
    EXPECT_EQ(result.output, "") << "nothing played";
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), c.firstErrorLine);
    EXPECT_EQ(result.status, 64);
  }
}

}  // namespace
}  // namespace vex
