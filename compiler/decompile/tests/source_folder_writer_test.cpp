/*
 * Writes source files into temporary folders and reads the folders back, to check that a call
 * leaves either all of its files or none, and that files already there stay as they were. The
 * failure test changes the file size limit and the SIGXFSZ handling of the whole process, so both
 * have to be put back.
 */
#include "compiler/decompile/source_folder_writer.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <set>

namespace vex::sclm {
namespace {

namespace fs = std::filesystem;

// The span points into the text without copying it, so the text must outlive the write. The
// literals and named strings passed here do.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(SourceFolderWriter, WritesEveryFileUnderItsOwnNameUpToTheLongestTheFileSystemTakes) {
  const TempFolder temp;
  // At 255 bytes there is no room for a suffix: a writer that went through a temporary file named
  // after this one plus an ending would fail here.
  const std::string longest(255, 'a');
  // Neither of the two folder levels exists yet, so the call has to create both.
  const fs::path folder = temp.path() / "new" / "sources";
  EXPECT_EQ(writeSourceFolder(folder, {{"start.txt", bytesOf("one")}, {longest, bytesOf("two")}}), "");
  EXPECT_EQ(namesIn(folder), (std::set<std::string>{"start.txt", longest}));
  EXPECT_EQ(temp.read("new/sources/" + longest), "two");
}

TEST(SourceFolderWriter, ReplacesNothingAndLeavesNothingBehindWhenAFileCannotBeWritten) {
  const std::string big(64 * 1024, 'x');
  const struct {
    std::string what;
    std::vector<SourceFile> files;
    std::string problem;  // after the folder's name and a slash
  } cases[] = {
      {"a file there, in another letter case", {{"a.txt", bytesOf("a")}, {"Old.TXT", bytesOf("b")}},
       "Old.TXT already exists; decompile into a new folder"},
      {"a name with a folder in it", {{"a.txt", bytesOf("a")}, {"sub\\b.txt", bytesOf("b")}}, ""},
      {"a name too long for the file system", {{"a.txt", bytesOf("a")}, {std::string(256, 'b'), bytesOf("b")}}, ""},
      {"a write past the file size limit", {{"a.txt", bytesOf("a")}, {"big.txt", bytesOf(big)}}, ""},
  };
  // The limit lets the first file through but not the second.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ at its default, a write past the limit would kill the test process; ignored, the
  // write fails with an error the writer can report.
  rlimit original{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
  rlimit limited = original;
  // Only the soft limit is lowered. The hard limit stays, so the original value can be set again
  // without privileges.
  limited.rlim_cur = 16 * 1024;
  for (const auto& c : cases) {
    const TempFolder temp;
    temp.write("old.txt", "kept");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string problem = writeSourceFolder(temp.path(), c.files);
    // The limit is lifted before the results are checked, because it would also apply to other
    // files this process writes.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &original), 0);
    // An empty expected problem stands for a failure whose wording is left open after the folder's
    // name; only the start is compared.
    if (c.problem.empty()) {
      EXPECT_TRUE(problem.starts_with("cannot write " + temp.path().string() + "/")) << c.what << ": " << problem;
    } else {
      EXPECT_EQ(problem, temp.path().string() + "/" + c.problem) << c.what;
    }
    // The a.txt that precedes the failing file in each case must be gone too.
    EXPECT_EQ(namesIn(temp.path()), std::set<std::string>{"old.txt"}) << c.what;
    EXPECT_EQ(temp.read("old.txt"), "kept") << c.what;
  }
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace
}  // namespace vex::sclm
