// How each program answers its command line: help, wrong usage, a missing
// game, and the tool windows without a display.

#include "tools/program_testing/program_run.h"

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

// No display of any kind: a program that tried to open a window would fail
// differently from what the cases expect.
const std::map<std::string, std::optional<std::string>> kNoDisplay{
    {"DISPLAY", std::nullopt},
    {"WAYLAND_DISPLAY", std::nullopt},
    {"QT_QPA_PLATFORM", std::nullopt},
    {"SDL_VIDEODRIVER", std::nullopt},
};

// Gives each test its own folder, which is the working folder of the programs it runs and is
// deleted afterwards with all they wrote.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-cli-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~CommandLineTest() override { fs::remove_all(folder_); }

  // Every run lacks a display unless the test passes its own environment, so the results do not
  // depend on the desktop the tests are started from.
  ProgramResult run(std::vector<std::string> arguments,
                    std::map<std::string, std::optional<std::string>> environment = kNoDisplay) {
    // The fields are filled by position: arguments, folder, environment. Reordering ProgramRun
    // would break this call.
    return runProgram({std::move(arguments), folder_, std::move(environment)});
  }

  // A compiled script whose one script sets the window title.
  void writeCompiledScript(const std::string& fileName, std::string_view title) const {
    ScriptBuilder builder;
    builder.stringOp(Opcode::WndTitle, title);
    CompiledScriptWriter writer;
    // Appending the trailing end gives the script a proper finish, which the trace of vexrun shows
    // as its last instruction.
    writer.add("a.txt", *builder.build(TrailingEnd::Append));
    const std::vector<std::uint8_t> image = writer.link();
    std::ofstream(folder_ / fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
  }

  fs::path folder_;
};

// The texts are searched for, not compared whole. An empty string is found at position 0 of any
// output, so it means that the stream is not checked.
struct Case {
  std::vector<std::string> arguments;
  int status;
  std::string out;  // what standard output must contain
  std::string err;  // what standard error must contain
};

TEST_F(CommandLineTest, EveryProgramAnswersHelpAndWrongUsage) {
  // The status for wrong usage differs by program: vex091 and vexrun end with 64, while sclm2 when
  // compiling and bmp2blp end with 2. Help goes to standard output with status 0.
  const Case cases[] = {
      {{"vex091", "--help"}, 0, "usage: vex091 [--language LANG] [--ui-language LANG] [--start FILE:LINE] [--watch]", ""},
      {{"vex091", "--ui-language", "xx"}, 64, "", "vex091: no interface catalogue for xx"},
      {{"vexrun", "--ui-language", "xx"}, 64, "", "no interface catalogue for xx"},
      {{"vex091", "-h"}, 0, "usage: vex091", ""},
      {{"vex091", "--fullscreen"}, 64, "", "usage: vex091"},
      {{"vex091", "a", "b"}, 64, "", "usage: vex091"},
      {{"vexrun", "--help"}, 0, "usage: vexrun", ""},
      {{"vexrun", "--bogus"}, 64, "", "usage: vexrun"},
      {{"sclm2", "--help"}, 0, "usage: sclm2", ""},
      {{"sclm2", "-o", "", "a.txt"}, 2, "", "sclm2: -o needs a name"},
      {{"sclm2", "--encoding", "latin1", "a.txt"}, 2, "", "unknown encoding latin1"},
      {{"razodize", "--help"}, 0, "usage: razodize", ""},
      {{"bmp2blp", "--help"}, 0, "usage: bmp2blp", ""},
      {{"bmp2blp", "--bogus"}, 2, "", "usage: bmp2blp"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = run(c.arguments);
    const std::string what = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(result.status, c.status) << what << "\n" << result.err;
    EXPECT_NE(result.out.find(c.out), std::string::npos) << what << "\n" << result.out;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << what << "\n" << result.err;
  }
}

TEST_F(CommandLineTest, ThePlayerNamesAMissingGameAndOpensNoWindow) {
  const std::string missing = (folder_ / "no-such-game").string();
  // The first two rows fail on the folder given, the last two on the display the library window
  // needs. The texts show that a bad folder is reported before the lack of a display.
  const Case cases[] = {
      {{"vex091", missing}, 1, "", "vex091: " + missing + ": no such folder"},
      {{"vex091", folder_.string()}, 1, "", "vex091: " + folder_.string() + ": no compiled script (*.asm)"},
      {{"vex091"}, 1, "", "vex091: the game library needs a display, and there is none"},
      {{"vex091", "--library"}, 1, "", "vex091: the game library needs a display, and there is none"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = run(c.arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    // This message would mean that the player had gone as far as trying to open its window.
    EXPECT_EQ(result.err.find("cannot open the window"), std::string::npos) << result.err;
  }
}

TEST_F(CommandLineTest, ASecondCopyOfThePlayerSaysWhyItQuits) {
  writeCompiledScript("game.asm", "A");
  const fs::path runtime = folder_ / "runtime";
  fs::create_directory(runtime);
  // The lock the copy that runs holds.
  const int held = ::open((runtime / "VEX091").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // The lock must be held before the player starts. LOCK_NB makes a lock that is already taken
  // fail the test at once instead of blocking it, and O_CLOEXEC above keeps the descriptor out of
  // the program that is run.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  auto environment = kNoDisplay;
  // Points the player at the folder with the held lock, away from the runtime folder of a player
  // the user may have open.
  environment["XDG_RUNTIME_DIR"] = runtime.string();

  const ProgramResult result = run({"vex091", folder_.string()}, environment);
  ::close(held);
  // Giving way to a running copy counts as a normal end, so the status is 0 even though the reason
  // goes to standard error.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "vex091: another copy of the player is running (it holds " + (runtime / "VEX091").string() +
                            "); this one quits\n");
}

TEST_F(CommandLineTest, PlayersTakeTheFirstCompiledScriptInNameOrderAndSaySo) {
  // Written in reverse name order, so that picking the file created first would play the wrong
  // title.
  writeCompiledScript("second.asm", "B");
  writeCompiledScript("First.asm", "A");

  const ProgramResult played = run({"vexrun", folder_.string()});
  EXPECT_EQ(played.status, 0);
  // The number after the script name is the instruction's offset: the title instruction with its
  // one-letter text takes 4 bytes, so the end stands at 4.
  EXPECT_EQ(played.out, "a.txt 0 wnd_title \"A\"\na.txt 4 end\n");
  EXPECT_NE(played.err.find("vexrun: " + folder_.string() +
                            " holds 2 compiled scripts (First.asm, second.asm); playing First.asm"),
            std::string::npos)
      << played.err;

  const ProgramResult checked = run({"vexrun", "--check", folder_.string()});
  EXPECT_EQ(checked.status, 0);
  // Checking does not play the script, so no trace may appear on standard output.
  EXPECT_EQ(checked.out, "");
  EXPECT_NE(checked.err.find("vexrun: no problems found"), std::string::npos) << checked.err;
}

TEST_F(CommandLineTest, CheckingAFolderWithProblemsExitsOne) {
  const ProgramResult result = run({"vexrun", "--check", folder_.string()});
  EXPECT_EQ(result.status, 1);
  // The problem itself goes to standard output and the count to standard error, so a list of
  // problems can be redirected on its own.
  EXPECT_EQ(result.out, "no compiled script (*.asm) in " + folder_.string() + "\n");
  EXPECT_NE(result.err.find("vexrun: 1 problem found"), std::string::npos) << result.err;
}

TEST_F(CommandLineTest, ToolWindowsWithoutADisplayPointToTheCommandLine) {
  for (const char* tool : {"sclm2", "razodize", "bmp2blp"}) {
    // Two ways to have no display: DISPLAY removed, and DISPLAY naming a server that is expected
    // not to answer. The second needs a real connection attempt, as the variable alone looks fine.
    for (const auto& display : {std::optional<std::string>(), std::optional<std::string>(":97")}) {
      auto environment = kNoDisplay;
      environment["DISPLAY"] = display;
      const ProgramResult result = run({tool}, environment);
      // The status is 2 for all three tools, and the message has to be followed up with the usage
      // of the same tool.
      EXPECT_EQ(result.status, 2) << tool << "\n" << result.err;
      EXPECT_NE(result.err.find(std::string(tool) + ": the tool window needs a display"), std::string::npos)
          << result.err;
      EXPECT_NE(result.err.find("usage: " + std::string(tool)), std::string::npos) << result.err;
    }
  }
}

}  // namespace
}  // namespace vex::testing
