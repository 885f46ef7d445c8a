// Every example of docs/authoring.md, compiled by the tool it names, checked
// and played by vexrun, with the output the guide shows compared to theirs.

#include "docs/tests/guide_reader.h"

#include "common/sjis.h"
#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vex::testing {

// Test names and failures name the example rather than dump its bytes.
void PrintTo(const GuideExample& example, std::ostream* out) { *out << example.name; }

namespace {

namespace fs = std::filesystem;

// Constants in one source file are initialised from top to bottom, so this one must stay above
// kGuide and kStarter, which are built from it.
const fs::path kSourceRoot = VEX_SOURCE_DIR;
const fs::path kGuide = kSourceRoot / "docs" / "authoring.md";
const fs::path kStarter = kSourceRoot / "examples" / "starter";

// The mistakes are dropped here; ReadsWithoutMistakesAndIsLinkedFromTheReadme reads the guide
// again and fails on them.
std::vector<GuideExample> guideExamples() {
  std::vector<std::string> mistakes;
  return readGuide(kGuide, mistakes);
}

// The examples that compile, and those of the chapter on translating.
std::vector<GuideExample> compilingExamples() {
  std::vector<GuideExample> examples = guideExamples();
  std::erase_if(examples, [](const GuideExample& example) { return example.compileError.has_value(); });
  return examples;
}
// GuideTranslationTest dereferences example.translation without a test of its own and relies on
// this filter.
std::vector<GuideExample> translationExamples() {
  std::vector<GuideExample> examples = guideExamples();
  std::erase_if(examples, [](const GuideExample& example) { return !example.translation; });
  return examples;
}

// Splits at white space only and knows no quoting: "sclm2 -o script a.txt" gives four words, and
// an argument must not contain a space.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

std::string withoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Binary mode keeps CR and every other byte for exact comparison. A file that cannot be opened
// reads as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// a program is started on it.
void writeFile(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The same text as a traditional source: Shift-JIS with CR LF line ends.
std::string asShiftJisWithCrLf(std::string_view utf8) {
  std::string withCrLf;
  for (const char byte : utf8) {
    // The CR goes in before the conversion, while the text is still UTF-8: "a\nb" becomes
    // "a\r\nb". Text that cannot be converted comes back as an empty string.
    if (byte == '\n') withCrLf.push_back('\r');
    withCrLf.push_back(byte);
  }
  return utf8ToCp932(withCrLf).value_or("");
}

// A new folder for each instance, removed with all its contents at the end of the scope, also when
// an ASSERT leaves the test early.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X in place and returns the same buffer, so the pattern has to be a
    // writable string.
    std::string pattern = (fs::temp_directory_path() / "vex-guide-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The base of all three suites. Each derived suite is instantiated with its own list, so
// GetParam() yields only examples that its tests can handle.
class GuideExampleTest : public ::testing::TestWithParam<GuideExample> {
 protected:
  // The example's files in a game folder beside the starter's pictures and
  // sound, compiled; the compiler's result.
  ProgramResult compile(const fs::path& folder, bool shiftJis) const {
    // The starter's own .txt sources stay behind, since the example brings its own. copy_file
    // throws when the target exists, so the folder must not hold these files yet.
    for (const fs::directory_entry& entry : fs::directory_iterator(kStarter)) {
      if (entry.path().extension() != ".txt") fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    std::vector<std::string> arguments{GetParam().compiler, "-o", "script"};
    // Every file is written, but only the .txt ones are passed to the compiler, in the guide's
    // order; the others merely lie beside them.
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
    // The caller makes sure that sourceProblems is set. An empty string still counts as an
    // expectation: no output and status 0, where any text means status 1.
    const ProgramResult checked = vexrun(options, folder);
    EXPECT_EQ(checked.out, *GetParam().sourceProblems);
    EXPECT_EQ(checked.status, GetParam().sourceProblems->empty() ? 0 : 1) << checked.err;
  }

  // Takes the options by value to wrap them: {"--check"} runs as "vexrun --check ." with the
  // folder as working directory.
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
  // Runs before the compile error branch returns, because the sources can be checked even when
  // they do not compile.
  if (example.sourceProblems) checkSources(game.path());
  if (example.compileError) {
    EXPECT_EQ(compiled.status, 1);
    EXPECT_EQ(compiled.err, *example.compileError);
    return;
  }
  ASSERT_EQ(compiled.status, 0) << compiled.err;

  const ProgramResult checked = vexrun({"--check"}, game.path());
  // Without a check block in the guide, the game must pass with no output and status 0.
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
  // Covers failing examples too: they must fail with the same status and the same messages in both
  // encodings.
  EXPECT_EQ(fromShiftJis.status, fromUtf8.status);
  EXPECT_EQ(fromShiftJis.err, fromUtf8.err);
  EXPECT_EQ(readFile(shiftJis.path() / "script.asm"), readFile(utf8.path() / "script.asm"));
}

// Compiled, decompiled, and compiled again with the command the decompiler
// prints.
class GuideDecompileTest : public GuideExampleTest {};

TEST_P(GuideDecompileTest, DecompilesToSourcesThatCompileBackToTheSameBytes) {
  const GuideExample& example = GetParam();
  const TempFolder game;
  ASSERT_EQ(compile(game.path(), false).status, 0);
  const ProgramResult decompiled =
      runProgram({{"sclm2", "--decompile", "script.asm", "-o", "sources", "--encoding", "utf-8"}, game.path(), {}});
  ASSERT_EQ(decompiled.status, 0) << decompiled.err;
  const fs::path sources = game.path() / "sources";
  const ProgramResult compiled = runProgram({words(decompiled.out), sources, {}});
  ASSERT_EQ(compiled.status, 0) << compiled.err;
  EXPECT_EQ(readFile(sources / "script.asm"), readFile(game.path() / "script.asm"));
  for (const GuideFile& file : example.decompiled) EXPECT_EQ(withoutCr(readFile(sources / file.name)), file.text);
}

// Compiled, its template extracted, the guide's translation checked by
// msgfmt and put in, and the translated game played.
class GuideTranslationTest : public GuideExampleTest {};

TEST_P(GuideTranslationTest, ExtractsAndTranslatesAsTheGuideShows) {
  const GuideExample& example = GetParam();
  const TempFolder game;
  ASSERT_EQ(compile(game.path(), false).status, 0);
  const ProgramResult extracted = runProgram({{"sclm2", "--extract-text", "script.asm"}, game.path(), {}});
  ASSERT_EQ(extracted.status, 0) << extracted.err;
  if (example.textTemplate) {
    EXPECT_EQ(extracted.out, *example.textTemplate);
  }

  writeFile(game.path() / example.translation->name, example.translation->text);
  // msgfmt's own output is thrown away. Its standard error must be empty as well, so a mere
  // warning fails the test even with status 0.
  const ProgramResult checked =
      runProgram({{"/usr/bin/msgfmt", "-c", "-o", "/dev/null", example.translation->name}, game.path(), {}});
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_EQ(checked.err, "");

  // The translated game gets a folder of its own, made first because both the copies and the
  // compiler's output go there.
  fs::create_directory(game.path() / "translated");
  for (const fs::directory_entry& entry : fs::directory_iterator(kStarter)) {
    if (entry.path().extension() != ".txt") fs::copy_file(entry.path(), game.path() / "translated" / entry.path().filename());
  }
  const ProgramResult translated = runProgram(
      {{"sclm2", "--translate", example.translation->name, "-o", "translated/script", "script.asm"}, game.path(), {}});
  ASSERT_EQ(translated.status, 0) << translated.err;
  EXPECT_EQ(translated.err, "");
  // Played without the example's vexrunOptions, so status 0 is expected here rather than
  // playStatus.
  const ProgramResult played = vexrun({}, game.path() / "translated");
  EXPECT_EQ(played.status, 0) << played.err;
  if (example.translatedTrace) {
    EXPECT_EQ(played.out, *example.translatedTrace);
  }
}

// GoogleTest takes the example's name as the test's suffix, so names must be unique and hold only
// ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Guide, GuideDecompileTest, ::testing::ValuesIn(compilingExamples()),
                         [](const ::testing::TestParamInfo<GuideExample>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Guide, GuideTranslationTest, ::testing::ValuesIn(translationExamples()),
                         [](const ::testing::TestParamInfo<GuideExample>& info) { return info.param.name; });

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
  // Compared byte for byte, so the starter's files must be stored as UTF-8 with LF line ends, like
  // the guide's text.
  for (const GuideFile& file : starter->files) EXPECT_EQ(file.text, readFile(kStarter / file.name)) << file.name;
}

}  // namespace
}  // namespace vex::testing
