// The demo story as scripts/play-demo.sh makes it: its pictures and sounds
// from make_assets.py, its Shift-JIS sources compiled by sclm2, then checked
// and played through both branches of its choice by vexrun.

#include "common/sjis.h"
#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(VEX_SOURCE_DIR) / "examples" / "demo";
const fs::path kMakeAssets = fs::path(VEX_SOURCE_DIR) / "examples" / "make_assets.py";
const std::vector<std::string> kSources{"start.txt", "scene2.txt"};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The instruction names of a vexrun trace: the third word of every line
// that starts with a script's name.
std::set<std::string> instructions(const std::string& trace) {
  std::set<std::string> names;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string script, offset, name;
    if (words >> script >> offset >> name && script.ends_with(".txt")) names.insert(name);
  }
  return names;
}

class DemoTest : public ::testing::Test {
 protected:
  // The demo is made once for all the tests: its pictures take seconds.
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "vex-demo-XXXXXX").string();
    game_ = fs::path(mkdtemp(pattern.data())) / "demo";
    fs::copy(kDemo, game_, fs::copy_options::recursive);
    made_ = runProgram({{"/usr/bin/env", "python3", kMakeAssets.string(), "."}, game_, {}});
    std::vector<std::string> compile{"sclm2", "-o", "script"};
    compile.insert(compile.end(), kSources.begin(), kSources.end());
    if (made_.status == 0) compiled_ = runProgram({compile, game_, {}});
  }
  static void TearDownTestSuite() { fs::remove_all(game_.parent_path()); }

  void SetUp() override {
    ASSERT_EQ(made_.status, 0) << "make_assets.py: " << made_.err;
    ASSERT_EQ(compiled_.status, 0) << "sclm2: " << compiled_.err;
  }

  static ProgramResult vexrun(std::vector<std::string> options) {
    options.insert(options.begin(), "vexrun");
    options.push_back(".");
    return runProgram({options, game_, {}});
  }

  static inline fs::path game_;
  static inline ProgramResult made_;
  static inline ProgramResult compiled_;
};

TEST(Demo, SourcesAreShiftJisWithCrLfLineEnds) {
  for (const std::string& name : kSources) {
    const std::string text = readFile(kDemo / name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_TRUE(cp932ToUtf8(text)) << name << " reads as Shift-JIS";
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << name << ": a line ends in LF alone at byte " << at;
  }
}

TEST_F(DemoTest, CheckFindsNoProblem) {
  const ProgramResult checked = vexrun({"--check"});
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_EQ(checked.out, "");
}

// Each branch has its own picture and sound, and both go on to the hill of
// the second script and to the end.
TEST_F(DemoTest, BothBranchesOfTheChoicePlayToTheEndAndMeetOnTheHill) {
  struct Branch {
    std::string choose, chosen, picture, sound, otherPicture;
  };
  const std::vector<Branch> branches{
      {"1", "choice 1 \"林を抜ける近道\"", "\"woods.bmp\"", "\"crickets.wav\"", "\"river.bmp\""},
      {"2", "choice 2 \"川沿いの道\"", "\"river.bmp\"", "\"stream.wav\"", "\"woods.bmp\""},
  };
  for (const Branch& branch : branches) {
    SCOPED_TRACE("--choose " + branch.choose);
    const ProgramResult played = vexrun({"--choose", branch.choose});
    EXPECT_EQ(played.status, 0) << played.err;
    const std::size_t chosen = played.out.find(branch.chosen);
    ASSERT_NE(chosen, std::string::npos) << played.out;
    EXPECT_NE(played.out.find(branch.picture, chosen), std::string::npos);
    EXPECT_NE(played.out.find(branch.sound, chosen), std::string::npos);
    EXPECT_EQ(played.out.find(branch.otherPicture), std::string::npos);
    EXPECT_NE(played.out.find("scene2.txt 0 load_image \"hill.bmp\"", chosen), std::string::npos);
    EXPECT_TRUE(played.out.ends_with(" end\n")) << played.out.substr(played.out.size() - 200);
  }
}

// The demo shows every instruction of the language at least once.
TEST_F(DemoTest, UsesEveryCommandOfTheLanguage) {
  std::set<std::string> used = instructions(vexrun({"--choose", "1"}).out);
  used.merge(instructions(vexrun({"--choose", "2"}).out));
  const std::set<std::string> every{"end",        "message",     "click_wait", "new_line",  "new_page",  "load_image",
                                    "show_image", "clear_image", "wait",       "wnd_title", "title",     "menu_item",
                                    "menu_open",  "wave_play",   "wave_stop",  "midi_play", "midi_stop", "cd_play",
                                    "cd_stop",    "load_script", "label_set",  "label_jump"};
  EXPECT_EQ(used, every);
}

}  // namespace
}  // namespace vex::testing
