// The scratch copy of a game's state files: the player's own files of the
// save folder and the slot files beside the game, with their contents as
// far as the player reads them and their last-write times, which the save
// and load menus show as each slot's date.

#include "authoring/play/scratch_state_folder.h"

#include "player/persist/save_record.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace vex {
namespace {

namespace fs = std::filesystem;

// A file that does not open reads as an empty string, so a missing copy shows up as a difference
// in contents.
std::string readFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

class ScratchStateFolderTest : public ::testing::Test {
 protected:
  ScratchStateFolderTest() {
    // mkdtemp writes the folder's final name over the X's, so it needs a buffer of its own that it
    // can change.
    std::string pattern = (fs::temp_directory_path() / "vex-scratch-XXXXXX").string();
    game_ = mkdtemp(pattern.data());
    fs::create_directories(game_ / "SaveData" / "old");
  }
  ~ScratchStateFolderTest() override { fs::remove_all(game_); }

  fs::path game_;
};

TEST_F(ScratchStateFolderTest, CopiesThePlayersFilesWithTheirTimesAndNothingElse) {
  // A year back, so that a copy stamped with the time it was made cannot pass for one that kept
  // its time.
  const fs::file_time_type lastYear = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  const std::string files[] = {"SaveData/AutoSave.dat", "SaveData/SYSTEM.DAT", "SaveData/save_07.dat",
                               "SaveData/Yonda.dat", "save_03.dat"};
  for (const std::string& name : files) {
    std::ofstream(game_ / name) << "bytes of " << name;
    // The stream above is a temporary and is closed by now. Were it still open, its late write
    // would set the time to now again.
    fs::last_write_time(game_ / name, lastYear);
  }
  // The name save_07.dat is used on both sides: the one in SaveData is copied above, the one
  // beside the game is not, so the folder counts as well as the name.
  for (const std::string name : {"start.txt", "save_07.dat", "SaveData/old/note.txt", "SaveData/backup.bin"}) {
    std::ofstream(game_ / name) << "not the player's";
  }

  const auto scratch = ScratchStateFolder::copyOf(game_);
  ASSERT_TRUE(scratch);
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readFile(scratch->path() / name), "bytes of " + name);
    EXPECT_EQ(fs::last_write_time(scratch->path() / name), lastYear);
  }
  for (const std::string name : {"start.txt", "save_07.dat", "SaveData/old", "SaveData/backup.bin"}) {
    EXPECT_FALSE(fs::exists(scratch->path() / name)) << name;
  }
}

TEST_F(ScratchStateFolderTest, AHugeStateFileIsCopiedOnlyWhereThePlayerReadsIt) {
  // A save file of 3 GiB, sparse as a damaged or hostile one may be: the
  // player reads its record at the start and the menus its time stamp at
  // the end.
  const std::uint64_t size = std::uint64_t{3} << 30;
  // The record fills the whole length the player reads, so "rest" starts at the first byte that
  // must not be copied.
  const std::string record(SaveRecord::kMaxFileSize, 'r');
  {
    std::ofstream(game_ / "SaveData" / "Title.dat", std::ios::binary) << record << "rest";
  }
  fs::resize_file(game_ / "SaveData" / "Title.dat", size);
  {
    // Opening for both reading and writing keeps the contents; opening for writing alone would cut
    // the file to nothing.
    std::fstream end(game_ / "SaveData" / "Title.dat", std::ios::binary | std::ios::in | std::ios::out);
    end.seekp(std::streamoff(size - 16));
    // Exactly 16 characters, so the text ends at the last byte and the file keeps its size.
    end << "time stamp 16 b.";
  }

  const auto scratch = ScratchStateFolder::copyOf(game_);
  ASSERT_TRUE(scratch);
  const fs::path copy = scratch->path() / "SaveData" / "Title.dat";
  EXPECT_EQ(fs::file_size(copy), size);
  std::ifstream in(copy, std::ios::binary);
  std::string head(record.size() + 4, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  // The four bytes after the record are "rest" in the source and must be zeros in the copy.
  EXPECT_EQ(head, record + std::string(4, '\0')) << "nothing past the record";
  in.seekg(std::streamoff(size - 16));
  std::string tail(16, '\0');
  in.read(tail.data(), 16);
  EXPECT_EQ(tail, "time stamp 16 b.");
  struct stat status {};
  ASSERT_EQ(::stat(copy.c_str(), &status), 0);
  // st_blocks counts units of 512 bytes, so this allows less than 1 MiB on disk for a file whose
  // size reads as 3 GiB.
  EXPECT_LT(std::uint64_t(status.st_blocks) * 512, std::uint64_t{1} << 20) << "the copy takes almost no room";
}

TEST_F(ScratchStateFolderTest, AFolderLeftByAKilledRunIsRemovedByTheNext) {
  // The child exits at once and is reaped below, which leaves a process number that a run once had
  // and no process holds now.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const fs::path parent = game_ / "tmp";
  const fs::path killed = parent / ("vexrun-state-" + std::to_string(child) + "-abcdef");
  // The parent of the test is sure to be alive, so its number stands for a run that has not ended.
  const fs::path running = parent / ("vexrun-state-" + std::to_string(::getppid()) + "-abcdef");
  // This name has the prefix but no process number after it, so it must not be taken for a run's
  // folder.
  const fs::path other = parent / "vexrun-state-notes";
  for (const fs::path& folder : {killed, running, other}) {
    fs::create_directories(folder / "Savedata");
    std::ofstream(folder / "Savedata" / "big.dat") << "left";
  }

  const auto scratch = ScratchStateFolder::copyOf(game_, parent);
  ASSERT_TRUE(scratch);
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running)) << "its run still goes on";
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(scratch->path().filename().string().starts_with("vexrun-state-" + std::to_string(::getpid()) + "-"));
}

}  // namespace
}  // namespace vex
