/*
 * Checks the byte and file helpers: little-endian reads and writes that refuse offsets outside the
 * buffer, size-limited and ranged reads, and the atomic replacement of a file. The file tests
 * share a fixture that gives each test its own new folder and removes it afterwards; the aliases
 * of the fixture just name the suites. Input files are written with a plain stream, so a reading
 * test does not depend on the atomic writer. Counting the folder's entries shows whether a write
 * left something behind.
 */
#include "common/binary_io.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <fstream>

namespace vex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class TemporaryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string and
    // afterwards holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "vexcommon-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  void writePlain(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::size_t entryCount() const {
    // Counts direct children without descending, so a subfolder counts as one whatever it holds.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  fs::path folder;
};

TEST(LittleEndian, ReadsAndWritesOnlyInsideTheBuffer) {
  Bytes bytes{0x34, 0x12, 0x78, 0x56, 0xff};
  EXPECT_EQ(getU16(bytes, 0), 0x1234u);
  EXPECT_EQ(getU32(bytes, 0), 0x56781234u);
  EXPECT_EQ(getU16(bytes, 3), 0xff56u);
  // Offset 3 is the last one where two of the five bytes remain: 0x56 is the low byte, 0xff the
  // high one.
  EXPECT_EQ(getU16(bytes, 4), std::nullopt);
  EXPECT_EQ(getU32(bytes, 2), std::nullopt);
  // SIZE_MAX - 1 + 4 wraps round to 2, which a plain comparison with the size of 5 would accept.
  EXPECT_EQ(getU32(bytes, SIZE_MAX - 1), std::nullopt) << "offset + width must not wrap";

  EXPECT_TRUE(putU32(bytes, 1, 0xaabbccdd));
  EXPECT_EQ(bytes, (Bytes{0x34, 0xdd, 0xcc, 0xbb, 0xaa}));
  EXPECT_FALSE(putU32(bytes, 2, 0));
  EXPECT_FALSE(putU16(bytes, 4, 0));
  EXPECT_EQ(bytes, (Bytes{0x34, 0xdd, 0xcc, 0xbb, 0xaa})) << "a refused put writes nothing";

  Bytes appended;
  appendU16(appended, 0x0102);
  appendU32(appended, 0x03040506);
  EXPECT_EQ(appended, (Bytes{0x02, 0x01, 0x06, 0x05, 0x04, 0x03}));
}

using WholeFile = TemporaryFolder;

TEST_F(WholeFile, ReadsUpToTheLimitAndRefusesLargerFiles) {
  const Bytes content(70000, 0x5a);  // more than one read chunk
  writePlain(folder / "f", content);
  // The limit is inclusive: 70000 bytes pass a limit of 70000 and fail one of 69999.
  EXPECT_EQ(readWholeFile(folder / "f", 70000), content);
  EXPECT_EQ(readWholeFile(folder / "f", SIZE_MAX), content);
  EXPECT_EQ(readWholeFile(folder / "f", 69999), std::nullopt);
  writePlain(folder / "empty", {});
  // An empty file gives an empty buffer, which callers can tell from the nullopt of a missing
  // file.
  EXPECT_EQ(readWholeFile(folder / "empty", 0), Bytes{});
  EXPECT_EQ(readWholeFile(folder / "missing", 100), std::nullopt);
  EXPECT_EQ(readWholeFile(folder, 100), std::nullopt) << "a folder is no file";
}

TEST_F(WholeFile, RangeReadsStopAtTheEndOfTheFile) {
  writePlain(folder / "f", {1, 2, 3, 4, 5});
  EXPECT_EQ(readFileRange(folder / "f", 1, 3), (Bytes{2, 3, 4}));
  EXPECT_EQ(readFileRange(folder / "f", 3, 100), (Bytes{4, 5}));
  EXPECT_EQ(readFileRange(folder / "f", 5, 1), Bytes{});
  // A start at or beyond the end is no error but an empty range, even for an offset too large for
  // a signed 64-bit file position.
  EXPECT_EQ(readFileRange(folder / "f", UINT64_MAX, 1), Bytes{});
  EXPECT_EQ(readFileRange(folder / "missing", 0, 1), std::nullopt);
}

TEST_F(WholeFile, RefusesAnythingButARegularFileWithoutWaiting) {
  writePlain(folder / "real", {7});
  // A blocking open of a FIFO for reading waits for a writer, and none comes here, so a reader
  // that waited would hang the test.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", folder / "link-to-fifo");
  // The two links point at each other, so following either one ends in an error instead of a file.
  fs::create_symlink("loop-b", folder / "loop-a");
  fs::create_symlink("loop-a", folder / "loop-b");
  // The device yields zero bytes without end, so a range read that ignored the file type would
  // return 100 of them.
  fs::create_symlink("/dev/zero", folder / "device");
  fs::create_symlink("real", folder / "link-to-real");
  for (const char* name : {"fifo", "link-to-fifo", "loop-a", "device"}) {
    EXPECT_EQ(readWholeFile(folder / name, 100), std::nullopt) << name;
    EXPECT_EQ(readFileRange(folder / name, 0, 100), std::nullopt) << name;
  }
  EXPECT_EQ(readWholeFile(folder / "link-to-real", 100), Bytes{7}) << "a link to a file is read";
}

using AtomicWrite = TemporaryFolder;

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  // The old content is longer than the new, so a file overwritten in place without being cut would
  // show leftover nines.
  writePlain(folder / "save01.dat", {9, 9, 9, 9, 9, 9});
  ASSERT_TRUE(writeFileAtomically(folder / "save01.dat", Bytes{1, 2, 3}));
  EXPECT_EQ(readWholeFile(folder / "save01.dat", 100), (Bytes{1, 2, 3}));
  ASSERT_TRUE(writeFileAtomically(folder / "new.dat", Bytes{}));
  EXPECT_EQ(readWholeFile(folder / "new.dat", 100), Bytes{});
  EXPECT_EQ(entryCount(), 2u);
}

TEST_F(AtomicWrite, FailedWriteKeepsTheOldFile) {
  const Bytes old{7, 7, 7};
  writePlain(folder / "system.dat", old);

  // A file size limit makes the write itself fail part-way.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write call returns an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowers the soft limit alone; with the hard limit unchanged, an unprivileged process may raise
  // it again.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked after the limit and the handler are restored, so that nothing
  // else the test writes runs into the 64 bytes.
  const bool written = writeFileAtomically(folder / "system.dat", Bytes(4096, 1));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(readWholeFile(folder / "system.dat", 100), old);
  EXPECT_EQ(entryCount(), 1u) << "the temporary file is removed";
}

TEST_F(AtomicWrite, ReportsFoldersThatCannotTakeTheFile) {
  EXPECT_FALSE(writeFileAtomically(folder / "missing" / "x.dat", Bytes{1}));
  fs::create_directory(folder / "taken");
  writePlain(folder / "taken" / "inside", {1});
  EXPECT_FALSE(writeFileAtomically(folder / "taken", Bytes{1})) << "a folder is not replaced";
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
  // The one entry is the folder "taken": neither a temporary file nor the folder "missing" was
  // created.
  EXPECT_EQ(entryCount(), 1u);
}

// Lives at namespace scope so that the observer needs no capture. It outlasts a test, hence the
// clear at the start.
std::vector<fs::path> observedWrites;

TEST_F(AtomicWrite, TellsTheObserverOfEachFileInPlaceAndOfNoFailure) {
  observedWrites.clear();
  setAtomicWriteObserver([](const fs::path& path) {
    EXPECT_TRUE(fs::is_regular_file(path)) << "told once the file is in place";
    observedWrites.push_back(path);
  });
  EXPECT_TRUE(writeFileAtomically(folder / "save_01.dat", Bytes{1, 2}));
  EXPECT_FALSE(writeFileAtomically(folder / "missing" / "x.dat", Bytes{1}));
  // Removed before the last write, which succeeds but must not be recorded.
  setAtomicWriteObserver(nullptr);
  EXPECT_TRUE(writeFileAtomically(folder / "system.dat", Bytes{3}));
  EXPECT_EQ(observedWrites, std::vector<fs::path>{folder / "save_01.dat"});
}

TEST(AtomicWriteTarget, NamesTheFileATemporaryWasToReplace) {
  EXPECT_EQ(atomicWriteTarget(".Yonda.dat.a1B2c3"), "Yonda.dat");
  // Just the first dot and the last seven characters are taken off, so a target that itself begins
  // with a dot keeps it.
  EXPECT_EQ(atomicWriteTarget("..x.Q9q9Q9"), ".x");
  // In turn: no leading dot, no suffix, five characters instead of six, a suffix character that is
  // no letter or digit, no leading dot again, an empty target name, and an underscore where the
  // dot belongs.
  for (const char* other : {"Yonda.dat", ".Yonda.dat", ".Yonda.dat.a1B2c", ".Yonda.dat.a1B2c-", "x.dat.a1B2c3",
                            "..a1B2c3", ".Yonda.dat_a1B2c3"})
    EXPECT_EQ(atomicWriteTarget(other), std::nullopt) << other;
}

}  // namespace
}  // namespace vex
