/*
 * Produces real leftover temporaries by killing a child process in the middle of an atomic write,
 * then checks that the cleanup removes those and spares names that merely look similar. Each test
 * works in its own new folder under the system's temporary directory, which is deleted afterwards.
 */
#include "player/persist/leftover_temporaries.h"

#include "common/binary_io.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vex {
namespace {

namespace fs = std::filesystem;

class LeftoverTemporariesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vexpersist-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  void touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }

  // Writes `name` atomically in a child process that the file size limit
  // kills in the middle of the write, as a kill during a save would.
  void killWhileWriting(const std::string& name) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The signal's default action may dump core, which this limit prevents.
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      // 16 bytes is far below the 4096 to be written, so the write raises SIGXFSZ. With the
      // default action set below, the process dies before it can rename or remove its temporary.
      const rlimit small{16, 16};
      ::setrlimit(RLIMIT_FSIZE, &small);
      std::signal(SIGXFSZ, SIG_DFL);
      writeFileAtomically(folder_ / name, std::vector<std::uint8_t>(4096, 1));
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A write that ended normally would leave no temporary, and the test would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not killed";
  }

  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) found.insert(entry.path().filename().string());
    return found;
  }

  fs::path folder_;
};

TEST_F(LeftoverTemporariesTest, RemovesWhatAKilledWriteLeftAndNothingElse) {
  touch("Yonda.dat");
  killWhileWriting("Yonda.dat");
  killWhileWriting("save_07.DAT");
  // The three are the touched Yonda.dat and two temporaries; save_07.DAT itself never came into
  // being.
  ASSERT_EQ(names().size(), 3u) << "each killed write leaves its temporary";
  // Each name lacks one mark of a temporary: the .dat before the suffix, the leading dot or the
  // suffix itself.
  for (const char* kept : {".profile.a1B2c3", ".notes.txt.a1B2c3", "save_07.dat", ".Yonda.dat"}) touch(kept);
  // A directory stays even when its name fits.
  fs::create_directory(folder_ / ".Title.dat.a1B2c3");

  removeLeftoverTemporaries(folder_);
  EXPECT_EQ(names(), (std::set<std::string>{"Yonda.dat", ".profile.a1B2c3", ".notes.txt.a1B2c3", "save_07.dat",
                                            ".Yonda.dat", ".Title.dat.a1B2c3"}));
}

TEST_F(LeftoverTemporariesTest, AFolderThatDoesNotExistIsLeftAlone) {
  removeLeftoverTemporaries(folder_ / "Savedata");
  EXPECT_FALSE(fs::exists(folder_ / "Savedata"));
}

}  // namespace
}  // namespace vex
