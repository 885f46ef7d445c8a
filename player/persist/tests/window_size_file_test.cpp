/*
 * Checks the small file that keeps the window size, first as bytes in memory and then as a file in
 * a temporary folder. Bytes built by hand stand against the encoder and serve as bad input for the
 * decoder.
 */
#include "player/persist/window_size_file.h"

#include "common/binary_io.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace vex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Takes the sides unsigned, so that a test can store any 32-bit pattern; -480 goes in as its two's
// complement and is read back as negative.
Bytes fileOf(std::string_view magic, std::uint32_t width, std::uint32_t height) {
  Bytes bytes(magic.begin(), magic.end());
  appendU32(bytes, width);
  appendU32(bytes, height);
  return bytes;
}

TEST(WindowSizeFileTest, WritesTheMagicThenWidthAndHeight) {
  EXPECT_EQ(encodeWindowSizeFile({1280, 960}), fileOf("VXWSIZE1", 1280, 960));
  EXPECT_EQ(decodeWindowSizeFile(fileOf("VXWSIZE1", 1280, 960)), (Size{1280, 960}));
}

TEST(WindowSizeFileTest, RefusesAnotherMagicAFileCutShortAndSidesOutOfRange) {
  Bytes cutShort = fileOf("VXWSIZE1", 1280, 960);
  cutShort.pop_back();
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"another version", fileOf("VXWSIZE2", 1280, 960)},
      {"cut short", cutShort},
      {"empty", {}},
      {"zero width", fileOf("VXWSIZE1", 0, 960)},
      {"negative height", fileOf("VXWSIZE1", 1280, std::uint32_t(-480))},
      {"too wide", fileOf("VXWSIZE1", kLargestWindowSide + 1, 960)},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeWindowSizeFile(c.bytes), std::nullopt) << c.what;
  // Both ends of the allowed range are valid: the largest side and 1.
  EXPECT_EQ(decodeWindowSizeFile(fileOf("VXWSIZE1", kLargestWindowSide, 1)), (Size{kLargestWindowSide, 1}));
}

TEST(WindowSizeFileTest, GoesToTheSaveFolderWhateverItsLetterCaseAndReadsBack) {
  std::string pattern = (fs::temp_directory_path() / "vexwindowsize-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path folder = pattern;
  // The file name in the code spells this folder "savedata", so the write below succeeds only if
  // letter case is ignored.
  fs::create_directory(folder / "Savedata");
  EXPECT_EQ(readWindowSizeFile(GamePath(folder)), std::nullopt) << "no file yet";
  ASSERT_TRUE(writeWindowSizeFile(GamePath(folder), {1000, 750}));
  EXPECT_TRUE(fs::exists(folder / "Savedata" / "WindowSize.dat"));
  EXPECT_EQ(readWindowSizeFile(GamePath(folder)), (Size{1000, 750}));
  // The magic is right but both sides are missing, so the file is refused for its length.
  std::ofstream(folder / "Savedata" / "WindowSize.dat", std::ios::binary | std::ios::trunc) << "VXWSIZE1";
  EXPECT_EQ(readWindowSizeFile(GamePath(folder)), std::nullopt) << "a broken file";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vex
