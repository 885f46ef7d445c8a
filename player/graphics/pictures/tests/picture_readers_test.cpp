/*
 * Runs the BLP, BMP and CP4 readers and the archive lookup on files held in memory. The picture
 * buffer keeps the layout of test::pixelRows, bottom row first with padding, so whole buffers can
 * be compared with the source rows, while pixelAddress counts y from the top. The tests separate
 * two outcomes: a damaged header makes a reader return false, but missing pixel data still gives a
 * picture, black where nothing was read.
 */
#include "common/blp_format.h"
#include "picture_files.h"
#include "player/graphics/pictures/blp_reader.h"
#include "player/graphics/pictures/bmp_reader.h"
#include "player/graphics/pictures/cp4_reader.h"
#include "player/graphics/pictures/image_archive.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vex {
namespace {

using test::Bytes;

Bytes pixelsOf(const PixelBuffer& picture) { return Bytes(picture.pixels(), picture.pixels() + picture.byteSize()); }

// Distinct for each byte while y is below 4 and c below 3, because y * 4 + c then stays under 16.
// Swapped rows, columns or channels therefore show up.
std::uint8_t gradient(int x, int y, int c) { return std::uint8_t(x * 16 + y * 4 + c); }

TEST(BlpReader, ReadsRowsStraightIntoTheBuffer) {
  const Bytes rows = test::pixelRows(3, 2, gradient);
  const Bytes file = test::blpFile(3, 2, rows);
  // 7 bytes of header and two rows of 12, each 9 bytes of pixels and 3 of padding.
  ASSERT_EQ(file.size(), 31u);
  PixelBuffer picture;
  ASSERT_TRUE(readBlp(file, picture));
  EXPECT_EQ(picture.width(), 3);
  EXPECT_EQ(picture.stride(), 12);
  EXPECT_EQ(pixelsOf(picture), rows);
  EXPECT_EQ(picture.pixelAddress(2, 0)[1], gradient(2, 0, 1));
}

TEST(BlpReader, ReadsTwentyFourBitRowsWhateverTheHeaderSaysAndKeepsShortFilesBlack) {
  Bytes file = test::blpFile(4, 2, test::solidRows(4, 2, 9, 9, 9));
  // Byte 6 is the bit count, which must not change how the rows are read.
  file[6] = 8;
  // Keeps the header, the bottom row and 5 bytes of the row above, so buffer bytes 0 to 16 are 9
  // and those from 17 on stay 0.
  file.resize(7 + 12 + 5);
  PixelBuffer picture;
  ASSERT_TRUE(readBlp(file, picture));
  EXPECT_EQ(picture.bitsPerPixel(), 24);
  EXPECT_EQ(picture.byteSize(), 24u);
  EXPECT_EQ(picture.pixels()[16], 9);
  EXPECT_EQ(picture.pixels()[17], 0);
  EXPECT_FALSE(readBlp(Bytes{'B', 'L', 1, 0, 1}, picture));
}

TEST(BlpHeader, RoundTripsWidthAndHeight) {
  const auto bytes = encodeBlpHeader({65535, 480, 24});
  // Numbers are low byte first: 480 is 0x01E0, stored as E0 01.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), (Bytes{'B', 'L', 0xFF, 0xFF, 0xE0, 0x01, 24}));
  const auto header = parseBlpHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 65535);
  EXPECT_EQ(blpStride(640), 1920u);
}

TEST(BmpReader, ReadsTrueColourAtThePixelOffset) {
  const Bytes rows = test::pixelRows(5, 3, gradient);
  PixelBuffer picture;
  ASSERT_TRUE(readBmp(test::bmpFile(5, 3, 24, rows), picture));
  EXPECT_EQ(pixelsOf(picture), rows);
}

// Inserts spare bytes after the 40-byte info header, as the longer header
// versions have them, and counts them in the header size and pixel offset.
Bytes withLongerInfoHeader(Bytes file, std::uint8_t extra) {
  file.insert(file.begin() + 54, extra, 0xCC);
  // Only the low bytes are raised, so neither sum may pass 255. With 84 extra bytes the header
  // size goes from 40 to 124, and the low byte of the offset 1078 (0x436) from 54 to 138.
  file[14] += extra;
  file[10] += extra;
  return file;
}

// Palette entries are blue, green, red and an unused byte. Index 30 must give 30, 225 and 7. The
// variant with the longer header fails if the palette is looked for at a fixed byte 54, where it
// holds 0xCC filler.
TEST(BmpReader, ExpandsEightBitIndicesThroughThePaletteAfterTheInfoHeader) {
  Bytes palette(1024, 0);
  for (int i = 0; i < 256; ++i) {
    palette[4 * i] = std::uint8_t(i);
    palette[4 * i + 1] = std::uint8_t(255 - i);
    palette[4 * i + 2] = 7;
    palette[4 * i + 3] = 0x55;
  }
  // 3 x 2, rows of 4 bytes, bottom row first in the file.
  const Bytes indices{10, 20, 30, 0, 40, 50, 60, 0};
  const Bytes file = test::bmpFile(3, 2, 8, indices, palette);
  for (const Bytes& variant : {file, withLongerInfoHeader(file, 84)}) {
    PixelBuffer picture;
    ASSERT_TRUE(readBmp(variant, picture));
    const std::uint8_t* bottomRight = picture.pixelAddress(2, 1);
    EXPECT_EQ(bottomRight[0], 30);
    EXPECT_EQ(bottomRight[1], 225);
    EXPECT_EQ(bottomRight[2], 7);
    EXPECT_EQ(picture.pixelAddress(0, 0)[0], 40);
  }
}

TEST(BmpReader, OtherBitCountsGiveBlackAndDamagedHeadersFail) {
  PixelBuffer picture;
  // The 32-bit picture is accepted at its size but its pixels are not read. The 16 zero bytes are
  // two 24-bit rows of 8.
  ASSERT_TRUE(readBmp(test::bmpFile(2, 2, 32, Bytes(16, 0xFF)), picture));
  EXPECT_EQ(picture.width(), 2);
  EXPECT_EQ(pixelsOf(picture), Bytes(16, 0));

  struct Case {
    const char* what;
    Bytes file;
  };
  Bytes notBm = test::bmpFile(2, 2, 24, Bytes(16, 1));
  notBm[1] = 'A';
  Bytes smallInfo = test::bmpFile(2, 2, 24, Bytes(16, 1));
  // Byte 14 is the low byte of the info header's size; 12 is the core header's, which has 16-bit
  // sizes.
  smallInfo[14] = 12;
  Bytes huge = test::bmpFile(2, 2, 24, Bytes(16, 1));
  huge[20] = 1;  // width 65538
  const Case cases[] = {
      {"run-length compressed", test::bmpFile(2, 2, 8, Bytes(8, 1), Bytes(1024, 0), 1)},
      {"not BM", notBm},
      {"info header under 40 bytes", smallInfo},
      {"cut inside the info header", Bytes(notBm.begin(), notBm.begin() + 40)},
      {"wider than 16384", huge},
      {"top-down rows", test::bmpFile(2, -2, 24, Bytes(16, 1))},
  };
  for (const Case& c : cases) EXPECT_FALSE(readBmp(c.file, picture)) << c.what;
}

TEST(BmpReader, PixelOffsetBeyondTheFileGivesBlack) {
  Bytes file = test::bmpFile(2, 2, 24, Bytes(16, 0x77));
  // Bytes 10 to 13 are the pixel offset, low byte first, so it becomes 0x7F0000F0, far past the
  // end of the file but still positive as a signed number.
  file[10] = 0xF0;
  file[13] = 0x7F;
  PixelBuffer picture;
  ASSERT_TRUE(readBmp(file, picture));
  EXPECT_EQ(pixelsOf(picture), Bytes(16, 0));
}

TEST(Cp4Reader, UndoesTheRowExclusiveOr) {
  const Bytes rows = test::pixelRows(5, 4, gradient);
  PixelBuffer picture;
  ASSERT_TRUE(readCp4(test::cp4File(5, 4, rows), picture));
  EXPECT_EQ(picture.width(), 5);
  EXPECT_EQ(picture.height(), 4);
  EXPECT_EQ(pixelsOf(picture), rows);
}

// Stored rows that are all zero after the first mean "same as the row below".
TEST(Cp4Reader, ZeroRowsRepeatTheBottomRow) {
  const int stride = 12;
  Bytes stored(stride * 3, 0);
  for (int i = 0; i < stride; ++i) stored[i] = std::uint8_t(100 + i);
  Bytes file{'C', 'P', '4', 3, 0, 3, 0, 24};
  // Compressed directly, since cp4File would apply the exclusive-or itself and the zero rows would
  // not reach the reader.
  const Bytes compressed = test::lzssLiterals(stored);
  file.insert(file.end(), compressed.begin(), compressed.end());
  PixelBuffer picture;
  ASSERT_TRUE(readCp4(file, picture));
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(0, std::memcmp(picture.pixels() + row * stride, stored.data(), stride)) << row;
}

// Flags are used from the lowest bit: 0x7F gives seven literals, 1 to 7, then one reference. Its
// bytes EE F0 mean position 0xEE + 0xF0 * 16 = 4078 and length 0 + 3. That makes 10 bytes of the
// 36, and the rest stay zero.
TEST(Cp4Reader, DataThatEndsEarlyDecodesWhatItHolds) {
  // One literal flag group of 8 bytes, then a trailing reference of 3.
  Bytes file{'C', 'P', '4', 3, 0, 3, 0, 24, 0x7F, 1, 2, 3, 4, 5, 6, 7, 0xEE, 0xF0};
  PixelBuffer picture;
  ASSERT_TRUE(readCp4(file, picture));
  ASSERT_EQ(picture.byteSize(), 36u);
  // Position 4078 holds the first literal, so the reference copies 1, 2, 3.
  const Bytes expectedBottom{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 0, 0};
  EXPECT_EQ(Bytes(picture.pixels(), picture.pixels() + 12), expectedBottom);
  // The undecoded rows are zero before the exclusive-or: they repeat it.
  EXPECT_EQ(Bytes(picture.pixels() + 24, picture.pixels() + 36), expectedBottom);
}

// A bit count of 8 is refused here, though readBlp accepts it. A picture of 0 x 0 without any data
// is valid and empty.
TEST(Cp4Reader, RefusesWrongMagicAndBitCount) {
  PixelBuffer picture;
  EXPECT_FALSE(readCp4(Bytes{'C', 'P', '5', 1, 0, 1, 0, 24, 0xFF, 1}, picture));
  EXPECT_FALSE(readCp4(Bytes{'C', 'P', '4', 1, 0, 1, 0, 8, 0xFF, 1}, picture));
  EXPECT_FALSE(readCp4(Bytes{'C', 'P', '4', 1, 0, 1}, picture));
  ASSERT_TRUE(readCp4(Bytes{'C', 'P', '4', 0, 0, 0, 0, 24}, picture));
  EXPECT_EQ(picture.width(), 0);
}

TEST(ImageArchive, FindsMembersIgnoringLetterCase) {
  const Bytes archive = test::archiveFile({{"a.blp", Bytes(5, 1)}, {"Bg01.CP4", Bytes(9, 2)}});
  const auto member = findArchiveMember(archive, "BG01.cp4");
  ASSERT_TRUE(member);
  EXPECT_EQ(member->size, 9u);
  EXPECT_EQ(archive[member->offset], 2);
  // The whole name must match, including its ending.
  EXPECT_FALSE(findArchiveMember(archive, "bg01"));
}

TEST(ImageArchive, SkipsEmptyNamesAndRefusesBadDirectories) {
  Bytes withEmpty = test::archiveFile({{"", {}}, {"b.bmp", Bytes(3, 4)}});
  EXPECT_TRUE(findArchiveMember(withEmpty, "b.bmp"));

  Bytes beyond = test::archiveFile({{"b.bmp", Bytes(3, 4)}});
  // The file has 8 + 16 + 3 = 27 bytes, so the directory now claims to end at 28, one byte past
  // it.
  beyond[4] = std::uint8_t(beyond.size() + 1);
  EXPECT_FALSE(findArchiveMember(beyond, "b.bmp"));

  Bytes cutEntry = test::archiveFile({{"b.bmp", Bytes(3, 4)}});
  cutEntry[4] = 8 + 11 + 4;  // the directory ends inside the name
  EXPECT_FALSE(findArchiveMember(cutEntry, "b.bmp"));

  Bytes wrongMagic = test::archiveFile({{"b.bmp", Bytes(3, 4)}});
  wrongMagic[0] = 'X';
  EXPECT_FALSE(findArchiveMember(wrongMagic, "b.bmp"));
}

}  // namespace
}  // namespace vex
