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

  static ProgramResult vexrun(std::vector<std::string> options, const fs::path& game = game_) {
    options.insert(options.begin(), "vexrun");
    options.push_back(".");
    return runProgram({options, game, {}});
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

// The choice is the place to save: a first run saves there to slot 1
// through the system menu and takes the wood; the next starts from the
// title's 途中から始める, loads the slot, finds the choice again without
// the pages before it, and takes the river.
TEST_F(DemoTest, AChoiceSavedToSlotOneIsLoadedFromTheTitleToWalkTheOtherWay) {
  const fs::path game = game_.parent_path() / "saved";
  fs::copy(game_, game, fs::copy_options::recursive);
  std::string save = "# the title menu: 最初から始める\nkey Down\nkey Return\n# the pages before the choice\n";
  for (int page = 0; page < 14; ++page) save += "click\n";
  save +=
      "# at the choice: the system menu, 保存する, slot 1, and back to the choice\n"
      "right\nkey Down\nkey Return\nkey Down\nkey Return\nkey Escape\nkey Escape\nchoose 1\n";
  std::ofstream(game / "save.in") << save;
  std::ofstream(game / "load.in") << "# the title menu: 途中から始める, then the one slot that holds a save\n"
                                     "key Down\nkey Down\nkey Return\nkey Down\nkey Return\nchoose 2\n";

  const ProgramResult saving = vexrun({"--write-state", "--input", "save.in"}, game);
  EXPECT_EQ(saving.status, 0) << saving.err;
  const std::size_t saved = saving.out.find("box \"保存成功\" \"データを保存しました。\"\nchoice 1 \"林を抜ける近道\"");
  ASSERT_NE(saved, std::string::npos) << saving.out;
  ASSERT_TRUE(fs::exists(game / "save_01.dat"));

  const ProgramResult loading = vexrun({"--input", "load.in"}, game);
  EXPECT_EQ(loading.status, 0) << loading.err;
  const std::size_t loaded = loading.out.find("box \"ロード確認\" \"1番のファイルを読み込んでもよろしいですか？\"");
  ASSERT_NE(loaded, std::string::npos) << loading.out;
  EXPECT_EQ(loading.out.find("八月の終わり"), std::string::npos) << "the pages before the choice are not played";
  const std::size_t question = loading.out.find("message \"丘へ行く道は二つある。どちらを行こう。\"", loaded);
  const std::size_t chosen = loading.out.find("choice 2 \"川沿いの道\"", question);
  ASSERT_NE(chosen, std::string::npos) << loading.out;
  EXPECT_NE(loading.out.find("load_image \"river.bmp\"", chosen), std::string::npos);
  EXPECT_TRUE(loading.out.ends_with(" end\n"));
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
