// The bash completion of the five programs, run by bash over the built
// programs in a folder with a few files: options from each program's --help,
// the values its usage names, and the files each program takes.

#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

// Completes the last of the words, the first being the program, and prints
// what bash would offer, one a line in sorted order (nothing when it offers
// nothing).
constexpr const char* kComplete = R"(
source "$1"; shift
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
_vex091 "$1"
((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
)";

class CompletionTest : public ::testing::Test {
 protected:
  CompletionTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-completion-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directory(folder_ / "pages");
    for (const char* name : {"a.bmp", "B.BMP", "start.txt"}) std::ofstream(folder_ / name).put('x');
  }
  ~CompletionTest() override { fs::remove_all(folder_); }

  std::string complete(std::vector<std::string> words) const {
    words.front() = (binaryFolder() / words.front()).string();
    std::vector<std::string> arguments{"/bin/bash", "-c", kComplete, "bash", VEX_COMPLETION_FILE};
    arguments.insert(arguments.end(), words.begin(), words.end());
    const ProgramResult result = runProgram({arguments, folder_, {}});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
  }

  fs::path folder_;
};

struct Case {
  std::vector<std::string> words;
  std::string offered;
};

TEST_F(CompletionTest, OffersTheOptionsOfTheUsageAndTheirValues) {
  const Case cases[] = {
      {{"vexrun", "--wr"}, "--write-state\n"},
      {{"vexrun", "--c"}, "--check\n--choose\n"},
      {{"vexrun", "--shots", ""}, "pages\n"},
      {{"vexrun", "--input", "st"}, "start.txt\n"},
      {{"vexrun", "--choose", ""}, ""},
      {{"sclm2", "--encoding", ""}, "auto\nsjis\nutf-8\n"},
      {{"razodize", "-"}, "--encoding\n--help\n--saved\n-o\n"},
      {{"bmp2blp", "--"}, "--all\n--help\n"},
      {{"vex091", "-"},
       "--help\n--language\n--library\n--read-aloud\n--speech-rate\n--start\n--text-out\n--ui-language\n--watch\n--websocket-port\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(complete(c.words), c.offered) << ::testing::PrintToString(c.words);
  }
}

TEST_F(CompletionTest, OffersTheFilesEachProgramTakes) {
  const Case cases[] = {
      {{"vex091", ""}, "pages\n"},
      {{"vexrun", "--check", ""}, "pages\n"},
      {{"bmp2blp", ""}, "B.BMP\na.bmp\npages\n"},
      {{"sclm2", "-o", "script", "s"}, "start.txt\n"},
      {{"vexrun", "--check", "--sources", "start.txt", "a"}, "a.bmp\n"},
      {{"vexrun", "--check", "--sources", "a.bmp", "start.txt", "--enc"}, "--encoding\n"},
      {{"vex091", "--start", "st"}, "start.txt\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(complete(c.words), c.offered) << ::testing::PrintToString(c.words);
  }
}

}  // namespace
}  // namespace vex::testing
