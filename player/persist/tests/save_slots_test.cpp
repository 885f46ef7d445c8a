/*
 * Exercises the slot files on a real temporary folder: where each slot lies, how names of another
 * letter case are found, and what damaged files, failed writes and leftover temporaries lead to.
 * Most tests write through SaveSlots and then look at the folder directly, so an error that
 * writing and reading share does not go unseen. The fixture makes the folder before the SaveSlots
 * object that works on it. A failing disk is imitated in a child process with a small file size
 * limit.
 */
#include "player/persist/save_slots.h"

#include "common/binary_io.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vex {
namespace {

namespace fs = std::filesystem;

// The position tells records apart: tests pass the slot number or a version here, so reading the
// wrong or an outdated file gives an unequal record.
SaveRecord recordAt(std::uint32_t position) {
  SaveRecord record;
  record.state.title = "title";
  record.state.position = position;
  record.state.shownPicture = "bg01.bmp";
  record.scriptTime = {2026, 12, 5, 18, 11, 30, 15, 250};
  return record;
}

class SaveSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty path means that no temporary folder could be made; without this stop, "Savedata"
    // would be created in the working directory.
    ASSERT_FALSE(folder_.empty());
    fs::create_directory(folder_ / "Savedata");
  }
  void TearDown() override {
    // The overload with an error code keeps a failed removal from throwing out of the teardown.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void touch(const fs::path& relative) { std::ofstream(folder_ / relative) << "x"; }
  std::set<std::string> namesIn(const fs::path& relative) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / relative)) names.insert(entry.path().filename().string());
    return names;
  }

  static fs::path makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "vexslots-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }

  // Must stay declared before slots_: members are initialised in order of declaration, and slots_
  // is built from this path.
  fs::path folder_ = makeFolder();
  SaveSlots slots_{GamePath(folder_)};
};

TEST_F(SaveSlotsTest, SlotsOneToFourLieBesideTheGameAndTheOthersInTheSaveFolder) {
  const struct {
    int slot;
    const char* name;
    const char* file;
  } cases[] = {
      {1, "save_01.dat", "save_01.dat"},
      {3, "save_03.dat", "save_03.dat"},
      {4, "save_04.dat", "save_04.dat"},
      {5, "savedata\\save_05.dat", "Savedata/save_05.dat"},
      {7, "savedata\\save_07.dat", "Savedata/save_07.dat"},
      {12, "savedata\\save_12.dat", "Savedata/save_12.dat"},
      {96, "savedata\\save_96.dat", "Savedata/save_96.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(SaveSlots::slotFileName(c.slot), c.name);
    ASSERT_TRUE(slots_.write(SaveSlots::slotFileName(c.slot), recordAt(c.slot)));
    // Comparing the bytes at the literal path proves the place; reading back through slots_ alone
    // would also pass if both went to the same wrong file.
    EXPECT_EQ(readWholeFile(folder_ / c.file, 4096), encodeSaveFile(recordAt(c.slot)));
    EXPECT_EQ(slots_.read(SaveSlots::slotFileName(c.slot)), recordAt(c.slot));
  }
  // Slot 2 is not in the table above, so it has no file.
  EXPECT_EQ(slots_.read(SaveSlots::slotFileName(2)), std::nullopt);
}

TEST_F(SaveSlotsTest, AFileOfAnotherLetterCaseIsTheSameSlot) {
  // Both the folder and slot 3's file now have a spelling that differs from the names SaveSlots
  // asks for.
  fs::rename(folder_ / "Savedata", folder_ / "SAVEDATA");
  std::ofstream(folder_ / "SAVE_03.DAT") << "old";
  ASSERT_TRUE(slots_.write(SaveSlots::slotFileName(3), recordAt(3)));
  ASSERT_TRUE(slots_.write(SaveSlots::autoSaveFileName(), recordAt(0)));

  // The write replaced the existing file under its own spelling; a second file named save_03.dat
  // would show up here.
  EXPECT_EQ(namesIn(""), (std::set<std::string>{"SAVE_03.DAT", "SAVEDATA"}));
  EXPECT_EQ(namesIn("SAVEDATA"), (std::set<std::string>{"AutoSave.dat"}));
  EXPECT_EQ(slots_.read("Save_03.dat"), recordAt(3));
  EXPECT_TRUE(slots_.lastWriteTime("savedata\\autosave.DAT"));
}

TEST_F(SaveSlotsTest, AShortOrForeignFileHoldsNoRecord) {
  const std::vector<std::uint8_t> whole = *encodeSaveFile(recordAt(1));
  // The damaged files are an empty one, a record without its last byte, and a title that claims
  // 200 bytes where two follow.
  const std::vector<std::vector<std::uint8_t>> damaged{
      {}, std::vector<std::uint8_t>(whole.begin(), whole.end() - 1), {200, 'a', 'b'},  // a title longer than the file
  };
  for (const auto& bytes : damaged) {
    std::ofstream(folder_ / "save_01.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_EQ(slots_.read(SaveSlots::slotFileName(1)), std::nullopt) << bytes.size();
  }
  // A directory under a slot's name counts as no file, both for reading and for the time.
  fs::create_directory(folder_ / "save_02.dat");
  EXPECT_EQ(slots_.read(SaveSlots::slotFileName(2)), std::nullopt);
  EXPECT_EQ(slots_.lastWriteTime(SaveSlots::slotFileName(2)), std::nullopt);
}

// The write runs in a child process whose file size limit is below the
// record's size, so that writing fails as on a full disk.
bool writeOnAFullDisk(const SaveSlots& slots, std::string_view name, const SaveRecord& record) {
  // The limit holds for the whole process, so it is set in a child and the test's own later writes
  // are not affected.
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit small{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Ignoring the signal makes the write return an error instead of killing the process, so the
    // error path of write() runs to its end.
    std::signal(SIGXFSZ, SIG_IGN);
    ::_exit(slots.write(name, record) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that died from a signal would have no exit code to judge by.
  EXPECT_TRUE(WIFEXITED(status));
  return WEXITSTATUS(status) == 0;
}

TEST_F(SaveSlotsTest, AFailedWriteReportsItAndLeavesTheOldFileAndNoTemporary) {
  ASSERT_TRUE(slots_.write(SaveSlots::slotFileName(7), recordAt(1)));
  EXPECT_FALSE(writeOnAFullDisk(slots_, SaveSlots::slotFileName(7), recordAt(2)));
  EXPECT_EQ(slots_.read(SaveSlots::slotFileName(7)), recordAt(1));
  // Only the slot file remains, so the failed write took its temporary away.
  EXPECT_EQ(namesIn("Savedata"), (std::set<std::string>{"save_07.dat"}));

  SaveRecord unsaveable = recordAt(3);
  // One byte more than a length byte can express, so the record cannot be encoded and no file may
  // appear.
  unsaveable.state.midiFile = std::string(256, 'm');
  EXPECT_FALSE(slots_.write(SaveSlots::slotFileName(3), unsaveable));
  EXPECT_FALSE(fs::exists(folder_ / "save_03.dat"));
}

TEST_F(SaveSlotsTest, WithoutASaveFolderItsFilesCannotBeWritten) {
  fs::remove(folder_ / "Savedata");
  EXPECT_FALSE(slots_.write(SaveSlots::slotFileName(5), recordAt(5)));
  EXPECT_FALSE(slots_.write(SaveSlots::titleFileName(), recordAt(0)));
  // Slot 4 lies in the folder itself and does not need the save folder.
  EXPECT_TRUE(slots_.write(SaveSlots::slotFileName(4), recordAt(4)));
  EXPECT_EQ(namesIn(""), (std::set<std::string>{"save_04.dat"}));
}

TEST_F(SaveSlotsTest, LeftoverTemporariesGoFromBothFoldersAndOnlyThoseOfTheSlotsBesideTheGame) {
  // In the folder itself only temporaries of names like save_*.dat go, in either letter case:
  // ".Save_04.DAT.xYz123" is removed, while ".razoDize.dat.a1B2c3" belongs to another file and
  // stays.
  for (const char* name : {".save_03.dat.a1B2c3", ".Save_04.DAT.xYz123", ".razoDize.dat.a1B2c3", "save_03.dat"})
    touch(name);
  // In the save folder the temporaries of files other than slots go as well; Title.dat is a
  // finished file and stays.
  for (const char* name : {".Yonda.dat.a1B2c3", ".AutoSave.dat.Q1w2E3", "Title.dat"})
    touch(fs::path("Savedata") / name);

  slots_.removeLeftoverTemporaries();
  EXPECT_EQ(namesIn(""), (std::set<std::string>{".razoDize.dat.a1B2c3", "save_03.dat", "Savedata"}));
  EXPECT_EQ(namesIn("Savedata"), (std::set<std::string>{"Title.dat"}));
}

}  // namespace
}  // namespace vex
