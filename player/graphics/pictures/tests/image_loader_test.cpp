/*
 * Drives an ImageLoader over a temporary folder into which each test writes its own pictures,
 * archives and damaged files, with a fake in place of the system decoder. Test pictures are filled
 * with a single byte value, so that value and the size show which source a loaded picture came
 * from. Deleting or rewriting a file between two loads tells a cache hit from a fresh read.
 */
#include "player/graphics/pictures/image_loader.h"
#include "picture_files.h"
#include "player/platform/picture_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vex {
namespace {

using test::Bytes;

// Decodes any data to a picture of a fixed size whose every byte is the
// data's first byte, and remembers what it was given.
class FakeDecoder : public PictureDecoder {
 public:
  // Records the call before deciding whether to fail, so refused data is counted too. The fill
  // covers whole strides, padding included.
  bool decode(std::span<const std::uint8_t> encoded, const PixelAllocator& allocate) override {
    calls.push_back(Bytes(encoded.begin(), encoded.end()));
    if (!succeeds || encoded.empty()) return false;
    std::uint8_t* pixels = allocate(width, height);
    if (!pixels) return false;
    std::fill_n(pixels, std::size_t(strideFor(width)) * height, encoded[0]);
    return true;
  }
  bool succeeds = true;
  // The default 4 x 2 is too small to be cached and differs in width from the BLP pictures that
  // the tests write.
  int width = 4;
  int height = 2;
  std::vector<Bytes> calls;
};

// "bg" and 8 give "bg8.blp"; the ending is what selects the BLP reader.
std::string pictureName(const char* prefix, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%d.blp", prefix, number);
  return name;
}

class ImageLoaderTest : public ::testing::Test {
 protected:
  // A BLP picture whose pixels all hold the given byte.
  void writeBlp(const std::string& name, int width, int height, std::uint8_t value) {
    folder.write(name, blpBytes(width, height, value));
  }
  static Bytes blpBytes(int width, int height, std::uint8_t value) {
    return test::blpFile(width, height, test::solidRows(width, height, value, value, value));
  }
  // Samples the first and third bytes of two opposite corners, not the whole picture.
  static bool isSolid(const PixelBuffer& picture, std::uint8_t value) {
    const std::uint8_t* first = picture.pixelAddress(0, 0);
    const std::uint8_t* last = picture.pixelAddress(picture.width() - 1, picture.height() - 1);
    return first[0] == value && first[2] == value && last[0] == value && last[2] == value;
  }
  void expectBlack(const std::string& name) {
    loader.loadImage(name, record);
    EXPECT_EQ(record.width(), 640) << name;
    EXPECT_EQ(record.height(), 480) << name;
    EXPECT_TRUE(isSolid(record, 0)) << name;
    EXPECT_EQ(record.name(), name);
  }

  test::TempFolder folder;
  FakeDecoder decoder;
  // Declared after the folder and the decoder because members are built in order and the loader
  // uses both. Its cache starts with no slots, so tests that need caching must set a size.
  ImageLoader loader{GamePath(folder.path()), decoder};
  ImageRecord record;
};

TEST_F(ImageLoaderTest, ReadsEachFormatByItsEndingInAnyCase) {
  writeBlp("pic.blp", 3, 2, 0x11);
  folder.write("pic.bmp", test::bmpFile(3, 2, 24, test::solidRows(3, 2, 0x22, 0x22, 0x22)));
  folder.write("pic.cp4", test::cp4File(3, 2, test::solidRows(3, 2, 0x33, 0x33, 0x33)));
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"pic.blp", 0x11}, {"PIC.BLP", 0x11}, {"Pic.Bmp", 0x22}, {"pic.cp4", 0x33}, {"PIC.CP4", 0x33}};
  // The files were written with lower-case names, so the upper-case cases also cover finding a
  // loose file regardless of letter case.
  for (const auto& [name, value] : cases) {
    loader.loadImage(name, record);
    EXPECT_EQ(record.width(), 3) << name;
    EXPECT_TRUE(isSolid(record, value)) << name;
    EXPECT_EQ(record.name(), name);
  }
  EXPECT_TRUE(decoder.calls.empty());
}

TEST_F(ImageLoaderTest, OtherEndingsAndRefusedFilesGoToTheSystemDecoder) {
  // Valid BLP data under another ending: the ending, not the content, decides the reader. The fake
  // fills its picture with the first byte of the data, which is 'B'.
  folder.write("pic.jpg", blpBytes(3, 2, 0x44));
  folder.write("rle.bmp", test::bmpFile(2, 2, 8, Bytes(8, 1), Bytes(1024, 0), 1));
  loader.loadImage("pic.jpg", record);
  ASSERT_EQ(decoder.calls.size(), 1u);
  EXPECT_EQ(decoder.calls[0], blpBytes(3, 2, 0x44));
  EXPECT_EQ(record.width(), 4);
  EXPECT_TRUE(isSolid(record, 'B'));
  loader.loadImage("rle.bmp", record);
  // The ending picks the BMP reader first; the second call shows that it refused the file and the
  // loader then turned to the decoder.
  EXPECT_EQ(decoder.calls.size(), 2u);
}

TEST_F(ImageLoaderTest, AnythingThatCannotBeLoadedIsBlackUnderItsName) {
  decoder.succeeds = false;
  folder.write("huge.blp", Bytes{'B', 'L', 0x01, 0x41, 0x01, 0x00, 24});  // 16641 wide
  folder.write("broken.jpg", Bytes{1, 2, 3});
  writeBlp("ok.blp", 3, 2, 0x55);
  // "ab" is too short to have an ending, and the last name points outside the folder although
  // ok.blp exists inside it.
  for (const char* name : {"ab", "", "missing.blp", "huge.blp", "broken.jpg", "..\\ok.blp"}) {
    // Puts a known 3 x 2 picture into the record, so the black one must come from the failed load
    // and not from the round before.
    loader.loadImage("ok.blp", record);
    expectBlack(name);
  }
}

TEST_F(ImageLoaderTest, ArchiveMemberWinsOverLooseFile) {
  writeBlp("a.blp", 3, 2, 0x66);
  // The member is 2 pixels wide and the loose file 3, so the width shows which was read. The
  // member's upper-case name must match as well.
  folder.write("pics.lif", test::archiveFile({{"x.cp4", Bytes(4, 0)}, {"A.BLP", blpBytes(2, 2, 0x77)}}));
  loader.loadImage("a.blp", record);
  EXPECT_EQ(record.width(), 2);
  EXPECT_TRUE(isSolid(record, 0x77));
  EXPECT_EQ(record.archivePath(), folder.path() / "pics.lif");
  // A 7-byte header and two rows of 2 x 3 = 6 bytes, each padded to 8.
  EXPECT_EQ(record.memberSize(), 7u + 16u);
}

TEST_F(ImageLoaderTest, ArchivesAreSearchedAgainOnEveryLoad) {
  folder.write("pics.lif", test::archiveFile({{"a.blp", blpBytes(2, 2, 0x10)}}));
  loader.loadImage("a.blp", record);
  EXPECT_TRUE(isSolid(record, 0x10));
  folder.write("pics.lif", test::archiveFile({{"a.blp", blpBytes(2, 2, 0x20)}}));
  // With no cache slots, this load has to read the rewritten archive.
  loader.loadImage("a.blp", record);
  EXPECT_TRUE(isSolid(record, 0x20));
}

TEST_F(ImageLoaderTest, BadArchivesAreSkipped) {
  Bytes beyond = test::archiveFile({{"a.blp", blpBytes(2, 2, 0x10)}});
  beyond[5] = 0x10;  // directory end beyond the file
  folder.write("beyond.lif", beyond);
  folder.write("short.lif", Bytes{'A', 'C', 'B'});
  Bytes memberBeyond = test::archiveFile({{"b.blp", blpBytes(2, 2, 0x30)}});
  memberBeyond.resize(memberBeyond.size() - 4);
  folder.write("cut.lif", memberBeyond);
  writeBlp("a.blp", 3, 2, 0x66);
  loader.loadImage("a.blp", record);
  EXPECT_TRUE(isSolid(record, 0x66));
  // A member that runs past the end of its archive keeps what is there.
  loader.loadImage("b.blp", record);
  EXPECT_EQ(record.width(), 2);
  EXPECT_EQ(record.pixelAddress(0, 0)[0], 0x30);
  // The cut removed the second half of the 8-byte row stored last: pixel 0 keeps its three bytes,
  // but the third byte of pixel 1 is gone and reads as zero.
  EXPECT_EQ(record.pixelAddress(1, 0)[2], 0);
}

TEST_F(ImageLoaderTest, CacheHitIgnoresLetterCase) {
  loader.setImageCacheSize(8);
  writeBlp("bg01.blp", 320, 240, 0x21);
  loader.loadImage("bg01.blp", record);
  // With the file gone, only the cache can supply the picture.
  std::filesystem::remove(folder.path() / "bg01.blp");
  ImageRecord other;
  ASSERT_TRUE(other.create(5, 5, 24));
  loader.loadImage("BG01.BLP", other);
  EXPECT_EQ(other.width(), 320);
  EXPECT_TRUE(isSolid(other, 0x21));
  // The record takes the name as asked for, not the spelling it was cached under.
  EXPECT_EQ(other.name(), "BG01.BLP");
}

TEST_F(ImageLoaderTest, SmallPicturesAndBlackPicturesAreNotCached) {
  loader.setImageCacheSize(8);
  struct Case {
    int width, height;
    bool cached;
  };
  // Both sides must reach the minimum: the first and third cases are too narrow, the second is one
  // row too low, and the last meets both limits exactly.
  for (const Case& c : {Case{300, 400, false}, Case{400, 239, false}, Case{319, 480, false}, Case{320, 240, true}}) {
    const std::string name = pictureName("p", c.width * 1000 + c.height);
    writeBlp(name, c.width, c.height, 0x31);
    loader.loadImage(name, record);
    std::filesystem::remove(folder.path() / name);
    decoder.succeeds = false;
    loader.loadImage(name, record);
    // The file is gone by now, so a picture that was not cached comes back as the black one, 640
    // wide.
    EXPECT_EQ(record.width(), c.cached ? c.width : 640) << name;
    decoder.succeeds = true;
  }
  decoder.succeeds = false;
  loader.loadImage("nothing.blp", record);
  // Only the 320 x 240 picture took a slot. The black pictures are large enough for the cache but
  // must not enter it.
  EXPECT_EQ(loader.imageCacheNext(), 1);
}

TEST_F(ImageLoaderTest, DecodedPicturesAreCachedToo) {
  loader.setImageCacheSize(8);
  // The fake's default size would be below the cache minimum, and the second load would reach the
  // decoder again.
  decoder.width = 640;
  decoder.height = 480;
  folder.write("a.jpg", Bytes{0x42});
  loader.loadImage("a.jpg", record);
  loader.loadImage("A.JPG", record);
  EXPECT_EQ(decoder.calls.size(), 1u);
}

TEST_F(ImageLoaderTest, NinthPictureReplacesTheFirst) {
  loader.setImageCacheSize(8);
  for (int i = 0; i < 9; ++i) {
    const std::string name = pictureName("bg", i);
    // Values start at 1 so that no picture can be mistaken for the black one; bg1 holds 2.
    writeBlp(name, 320, 240, std::uint8_t(i + 1));
    loader.loadImage(name, record);
  }
  // Eight pictures fill slots 0 to 7, then the ninth wraps round to slot 0 and leaves slot 1 as
  // the next to go.
  EXPECT_EQ(loader.cacheSlot(0).name(), "bg8.blp");
  EXPECT_EQ(loader.cacheSlot(1).name(), "bg1.blp");
  EXPECT_EQ(loader.imageCacheNext(), 1);
  // A hit does not refresh: bg1 is replaced next even though it was used.
  std::filesystem::remove(folder.path() / "bg1.blp");
  loader.loadImage("bg1.blp", record);
  EXPECT_TRUE(isSolid(record, 2));
  writeBlp("bg9.blp", 320, 240, 10);
  loader.loadImage("bg9.blp", record);
  EXPECT_EQ(loader.cacheSlot(1).name(), "bg9.blp");
}

TEST_F(ImageLoaderTest, LoweringTheCacheSizeEmptiesTheSlotsAbove) {
  loader.setImageCacheSize(32);
  for (int i = 0; i < 20; ++i) {
    const std::string name = pictureName("bg", i);
    writeBlp(name, 320, 240, 1);
    loader.loadImage(name, record);
  }
  loader.setImageCacheSize(16);
  EXPECT_EQ(loader.imageCacheSize(), 16);
  EXPECT_EQ(loader.cacheSlot(15).name(), "bg15.blp");
  for (int slot = 16; slot < 20; ++slot) {
    EXPECT_TRUE(loader.cacheSlot(slot).name().empty()) << slot;
    EXPECT_TRUE(loader.cacheSlot(slot).isEmpty()) << slot;
  }
  // Twenty pictures had moved the position to 20, which lies outside 16 slots, so replacement
  // starts again at slot 0.
  EXPECT_EQ(loader.imageCacheNext(), 0);
  // None of these is an accepted size, so each turns the cache off, which also empties slot 0.
  for (int size : {5, -1, 128}) {
    loader.setImageCacheSize(size);
    EXPECT_EQ(loader.imageCacheSize(), 0) << size;
  }
  EXPECT_TRUE(loader.cacheSlot(0).isEmpty());
}

}  // namespace
}  // namespace vex
