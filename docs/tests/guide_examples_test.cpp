// Every example of docs/authoring.md, compiled by the tool it names, checked
// and played by vexrun, with the output the guide shows compared to theirs.

#include "docs/tests/guide_reader.h"

#include "common/sjis.h"
#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vex::testing {

// Test names and failures name the example rather than dump its bytes.
void PrintTo(const GuideExample& example, std::ostream* out) { *out << example.name; }

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = VEX_SOURCE_DIR;
const fs::path kGuide = kSourceRoot / "docs" / "authoring.md";
const fs::path kStarter = kSourceRoot / "examples" / "starter";

std::vector<GuideExample> guideExamples() {
  std::vector<std::string> mistakes;
  return readGuide(kGuide, mistakes);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The same text as a traditional source: Shift-JIS with CR LF line ends.
std::string asShiftJisWithCrLf(std::string_view utf8) {
  std::string withCrLf;
  for (const char byte : utf8) {
    if (byte == '\n') withCrLf.push_back('\r');
    withCrLf.push_back(byte);
  }
  return utf8ToCp932(withCrLf).value_or("");
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "vex-guide-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

class GuideExampleTest : public ::testing::TestWithParam<GuideExample> {
 protected:
  // The example's files in a game folder beside the starter's pictures and
  // sound, compiled; the compiler's result.
  ProgramResult compile(const fs::path& folder, bool shiftJis) const {
    for (const fs::directory_entry& entry : fs::directory_iterator(kStarter)) {
      if (entry.path().extension() != ".txt") fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    std::vector<std::string> arguments{GetParam().compiler, "-o", "script"};
    for (const GuideFile& file : GetParam().files) {
      writeFile(folder / file.name, shiftJis ? asShiftJisWithCrLf(file.text) : file.text);
      if (file.name.ends_with(".txt")) arguments.push_back(file.name);
    }
    return runProgram({arguments, folder, {}});
  }

  // vexrun --check --sources on the example's sources, in the guide's order.
  void checkSources(const fs::path& folder) const {
    std::vector<std::string> options{"--check", "--sources"};
    for (const GuideFile& file : GetParam().files) {
      if (file.name.ends_with(".txt")) options.push_back(file.name);
    }
    const ProgramResult checked = vexrun(options, folder);
    EXPECT_EQ(checked.out, *GetParam().sourceProblems);
    EXPECT_EQ(checked.status, GetParam().sourceProblems->empty() ? 0 : 1) << checked.err;
  }

  ProgramResult vexrun(std::vector<std::string> options, const fs::path& folder) const {
    options.insert(options.begin(), "vexrun");
    options.push_back(".");
    return runProgram({options, folder, {}});
  }
};

TEST_P(GuideExampleTest, CompilesChecksAndPlaysAsTheGuideShows) {
  const GuideExample& example = GetParam();
  const TempFolder game;
  const ProgramResult compiled = compile(game.path(), false);
  if (example.sourceProblems) checkSources(game.path());
  if (example.compileError) {
    EXPECT_EQ(compiled.status, 1);
    EXPECT_EQ(compiled.err, *example.compileError);
    return;
  }
  ASSERT_EQ(compiled.status, 0) << compiled.err;

  const ProgramResult checked = vexrun({"--check"}, game.path());
  EXPECT_EQ(checked.out, example.problems.value_or(""));
  EXPECT_EQ(checked.status, example.problems ? 1 : 0) << checked.err;

  const ProgramResult played = vexrun(example.vexrunOptions, game.path());
  EXPECT_EQ(played.status, example.playStatus) << played.err;
  if (example.trace) {
    EXPECT_EQ(played.out, *example.trace);
  }
}

TEST_P(GuideExampleTest, CompilesTheSameFromShiftJisWithCrLf) {
  const TempFolder utf8;
  const TempFolder shiftJis;
  const ProgramResult fromUtf8 = compile(utf8.path(), false);
  const ProgramResult fromShiftJis = compile(shiftJis.path(), true);
  EXPECT_EQ(fromShiftJis.status, fromUtf8.status);
  EXPECT_EQ(fromShiftJis.err, fromUtf8.err);
  EXPECT_EQ(readFile(shiftJis.path() / "script.asm"), readFile(utf8.path() / "script.asm"));
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideExampleTest, ::testing::ValuesIn(guideExamples()),
                         [](const ::testing::TestParamInfo<GuideExample>& info) { return info.param.name; });

TEST(Guide, ReadsWithoutMistakesAndIsLinkedFromTheReadme) {
  std::vector<std::string> mistakes;
  EXPECT_FALSE(readGuide(kGuide, mistakes).empty());
  EXPECT_EQ(mistakes, std::vector<std::string>{});
  EXPECT_NE(readFile(kSourceRoot / "README.md").find("](docs/authoring.md)"), std::string::npos);
}

TEST(Guide, ShowsTheStarterGameAsItIs) {
  std::vector<std::string> mistakes;
  const std::vector<GuideExample> examples = readGuide(kGuide, mistakes);
  const auto starter = std::ranges::find(examples, "starter", &GuideExample::name);
  ASSERT_NE(starter, examples.end());
  for (const GuideFile& file : starter->files) EXPECT_EQ(file.text, readFile(kStarter / file.name)) << file.name;
}

}  // namespace
}  // namespace vex::testing
