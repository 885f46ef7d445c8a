// The scratch copy of a game's state files: the save folder and the slot
// files beside the game, with their contents and their last-write times,
// which the save and load menus show as each slot's date.

#include "authoring/play/scratch_state_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace vex {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(ScratchStateFolderTest, CopiesTheStateFilesWithTheirTimes) {
  std::string pattern = (fs::temp_directory_path() / "vex-scratch-XXXXXX").string();
  const fs::path game = mkdtemp(pattern.data());
  fs::create_directories(game / "Savedata" / "old");
  const fs::file_time_type lastYear = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  const std::string files[] = {"Savedata/AutoSave.dat", "Savedata/old/note.txt", "save_07.dat"};
  for (const std::string& name : files) {
    std::ofstream(game / name) << "bytes of " << name;
    fs::last_write_time(game / name, lastYear);
  }
  std::ofstream(game / "start.txt") << "not a state file";

  const auto scratch = ScratchStateFolder::copyOf(game);
  fs::remove_all(game);
  ASSERT_TRUE(scratch);
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readFile(scratch->path() / name), "bytes of " + name);
    EXPECT_EQ(fs::last_write_time(scratch->path() / name), lastYear);
  }
  EXPECT_FALSE(fs::exists(scratch->path() / "start.txt"));
}

}  // namespace
}  // namespace vex
