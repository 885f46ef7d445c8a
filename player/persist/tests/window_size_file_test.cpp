/*
 * Checks the window size file in memory against bytes built by the two fileOf overloads, then on
 * disk in a temporary folder. The shorter overload gives the 16-byte form without a scaling, the
 * longer one the full 17 bytes. A bad scaling only costs the scaling, while a bad magic, a missing
 * byte of the size or a side out of range costs the whole file.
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

Bytes fileOf(std::string_view magic, std::uint32_t width, std::uint32_t height) {
  Bytes bytes(magic.begin(), magic.end());
  appendU32(bytes, width);
  appendU32(bytes, height);
  return bytes;
}

Bytes fileOf(std::string_view magic, std::uint32_t width, std::uint32_t height, std::uint8_t scaling) {
  Bytes bytes = fileOf(magic, width, height);
  bytes.push_back(scaling);
  return bytes;
}

TEST(WindowSizeFileTest, WritesTheMagicThenWidthHeightAndScaling) {
  for (const Scaling scaling : {Scaling::Integer, Scaling::SharpBilinear, Scaling::Smooth}) {
    const WindowLook look{{1280, 960}, scaling};
    EXPECT_EQ(encodeWindowSizeFile(look), fileOf("VXWSIZE1", 1280, 960, std::uint8_t(scaling)));
    EXPECT_EQ(decodeWindowSizeFile(fileOf("VXWSIZE1", 1280, 960, std::uint8_t(scaling))), look);
  }
}

// The files of the builds before the scaling, and of builds after this
// one that know more scalings.
TEST(WindowSizeFileTest, AFileWithoutAKnownScalingKeepsItsSizeWithSharpBilinear) {
  const WindowLook expected{{1280, 960}, Scaling::SharpBilinear};
  EXPECT_EQ(decodeWindowSizeFile(fileOf("VXWSIZE1", 1280, 960)), expected);
  // 3 is the first value past Smooth.
  EXPECT_EQ(decodeWindowSizeFile(fileOf("VXWSIZE1", 1280, 960, 3)), expected);
  EXPECT_EQ(decodeWindowSizeFile(fileOf("VXWSIZE1", 1280, 960, 0xFF)), expected);
}

TEST(WindowSizeFileTest, RefusesAnotherMagicAFileCutShortAndSidesOutOfRange) {
  Bytes cutShort = fileOf("VXWSIZE1", 1280, 960);
  // Starts from the 16-byte form, since the full form less one byte would still be a valid file.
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
  // Both ends of the range, 1 and the largest side, are still accepted.
  EXPECT_EQ(decodeWindowSizeFile(fileOf("VXWSIZE1", kLargestWindowSide, 1))->area, (Size{kLargestWindowSide, 1}));
}

TEST(WindowSizeFileTest, GoesToTheSaveFolderWhateverItsLetterCaseAndReadsBack) {
  std::string pattern = (fs::temp_directory_path() / "vexwindowsize-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in the string itself, so the folder is taken from
  // it afterwards.
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path folder = pattern;
  fs::create_directory(folder / "Savedata");
  EXPECT_EQ(readWindowSizeFile(GamePath(folder)), std::nullopt) << "no file yet";
  const WindowLook look{{1000, 750}, Scaling::Smooth};
  ASSERT_TRUE(writeWindowSizeFile(GamePath(folder), look));
  // The file name is spelled with a lower-case "savedata", yet the file has to land in the
  // existing folder.
  EXPECT_TRUE(fs::exists(folder / "Savedata" / "WindowSize.dat"));
  EXPECT_EQ(readWindowSizeFile(GamePath(folder)), look);
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // next read.
  std::ofstream(folder / "Savedata" / "WindowSize.dat", std::ios::binary | std::ios::trunc) << "VXWSIZE1";
  EXPECT_EQ(readWindowSizeFile(GamePath(folder)), std::nullopt) << "a broken file";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vex
