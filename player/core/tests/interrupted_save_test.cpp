// A save killed at any point leaves the slot and the read flags as they
// were or as they were to become, and the next start clears what the killed
// writes left behind.

#include "player/core/tests/play_records_fixture.h"

#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

enum class Outcome { Finished, Killed };

// Runs `work` in a child process traced system call by system call and
// kills it with SIGKILL on entering its `fatalCall`-th call (1-based);
// Finished when the work was done before that.
Outcome killAtSystemCall(int fatalCall, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    work();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int stops = 0;  // a call stops the child on entering and on leaving it
  int signal = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, signal);
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return Outcome::Finished;
    signal = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);
      continue;
    }
    if (++stops % 2 == 1 && (stops + 1) / 2 == fatalCall) break;
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return Outcome::Killed;
}

class InterruptedSaveTest : public PlayRecordsFixture {
 protected:
  std::vector<std::uint8_t> bytesOf(const fs::path& relative) {
    return readWholeFile(folder_ / relative, 1 << 16).value_or(std::vector<std::uint8_t>{});
  }
  std::set<std::string> temporaries() const {
    std::set<std::string> found;
    for (const fs::path& folder : {folder_, folder_ / "Savedata"})
      for (const auto& entry : fs::directory_iterator(folder))
        if (atomicWriteTarget(entry.path().filename().string())) found.insert(entry.path().filename().string());
    return found;
  }
};

TEST_F(InterruptedSaveTest, AKillAtAnySystemCallLeavesTheOldSlotOrTheNewOneAndTheNextStartNoTemporary) {
  startQuickly();
  game_->records().saveToSlot(3);
  const auto oldSlot = bytesOf("save_03.dat");
  const auto oldFlags = bytesOf("Savedata/Yonda.dat");
  nextPage();
  const auto newSlot = fileOf(game_->records().autoSaveRecord());
  ASSERT_NE(oldSlot, newSlot);

  int fatalCall = 1;
  bool newSlotSeen = false;
  bool temporaryLeft = false;
  for (; killAtSystemCall(fatalCall, [&] { game_->records().saveToSlot(3); }) == Outcome::Killed; ++fatalCall) {
    SCOPED_TRACE(fatalCall);
    const auto slot = bytesOf("save_03.dat");
    ASSERT_TRUE(slot == oldSlot || slot == newSlot);
    newSlotSeen = newSlotSeen || slot == newSlot;
    const auto flags = bytesOf("Savedata/Yonda.dat");
    ASSERT_TRUE(flags == oldFlags || decodeReadFlagsFile(flags)) << "broken read flags";
    temporaryLeft = temporaryLeft || !temporaries().empty();
  }
  EXPECT_GT(fatalCall, 10) << "the save was never interrupted";
  EXPECT_TRUE(newSlotSeen && temporaryLeft) << "no kill fell between the write and the rename";
  EXPECT_EQ(bytesOf("save_03.dat"), newSlot);

  startQuickly();
  EXPECT_EQ(temporaries(), std::set<std::string>{});
  EXPECT_EQ(bytesOf("save_03.dat"), newSlot);
}

}  // namespace
}  // namespace vex::testing
