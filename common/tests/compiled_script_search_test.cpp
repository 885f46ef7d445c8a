/*
 * Fills a temporary folder and checks which files count as compiled scripts, in what order they
 * are listed and how the note for several candidates reads. The first in the list is the one named
 * as played.
 */
#include "common/compiled_script_search.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace vex {
namespace {

namespace fs = std::filesystem;

class CompiledScriptSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vexasm-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }

  std::vector<std::string> found() const {
    std::vector<std::string> names;
    for (const GamePath::Listing& script : findCompiledScripts(GamePath(root))) names.push_back(script.sjisName);
    return names;
  }

  fs::path root;
};

TEST_F(CompiledScriptSearch, ListsTheAsmFilesInNameOrderWithLetterCaseIgnored) {
  // Both a.asm and A.asm must exist side by side, so the filesystem has to tell letter case apart.
  // They tie when case is ignored, and the capital then goes first.
  for (const char* file : {"zz.asm", "B.ASM", "a.asm", "A.asm", "notes.txt", "asm"}) std::ofstream(root / file) << "x";
  fs::create_directory(root / "0.asm");

  EXPECT_EQ(found(), (std::vector<std::string>{"A.asm", "a.asm", "B.ASM", "zz.asm"}));
}

TEST_F(CompiledScriptSearch, NamesEveryCandidateAndTheOnePlayed) {
  for (const char* file : {"second.asm", "first.asm"}) std::ofstream(root / file) << "x";

  EXPECT_EQ(severalCompiledScriptsNote(GamePath(root), findCompiledScripts(GamePath(root))),
            root.string() + " holds 2 compiled scripts (first.asm, second.asm); playing first.asm");
}

}  // namespace
}  // namespace vex
