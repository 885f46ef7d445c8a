/*
 * Feeds readPictureHeader with built files and checks the format and size it reports, the files it
 * must refuse, and the exact number of bytes it needs. Most odd cases are made by changing or
 * inserting bytes in a plain file, so their offsets follow the layout that the builders write.
 */
#include "player/platform/sdl_image/picture_header.h"

#include "picture_files.h"

#include <gtest/gtest.h>

#include <string>

namespace vex {
namespace {

using test::Bytes;

// The sizes are 64-bit because a BMP height of INT32_MIN stands for 2147483648 rows, one more than
// 32 signed bits hold.
struct Claim {
  const char* what;
  Bytes file;
  PictureFormat format;
  std::int64_t width, height;
};

// Takes the file by value, so one base file can serve several cases. The offset must not exceed
// its size.
Bytes withBytesAt(Bytes file, std::size_t at, const Bytes& inserted) {
  file.insert(file.begin() + std::ptrdiff_t(at), inserted.begin(), inserted.end());
  return file;
}

Bytes with(Bytes file, std::size_t at, std::uint8_t value) {
  file[at] = value;
  return file;
}

Bytes topDownBmp(std::int32_t height) { return test::bmpFile(7, height, 24, {}); }

// Sizes are reported as claimed, even a negative BMP width; only the height's sign is dropped. In
// the GIF cases, 19 is where the image descriptor starts, and flag 0x80 at 28 announces a local
// table of two colours, the 6 bytes put in at 29.
TEST(PictureHeader, ReadsTheSizeTheDecoderWouldMake) {
  const Claim claims[] = {
      {"png", test::pngHeaderFile(2147483647, 65535), PictureFormat::Png, 2147483647, 65535},
      {"gif", test::gifHeaderFile(65535, 3), PictureFormat::Gif, 65535, 3},
      // A comment extension and an empty one before the image.
      {"gif extensions", withBytesAt(test::gifHeaderFile(5, 6), 19, {'!', 0xFE, 2, 'h', 'i', 0, '!', 1, 0}),
       PictureFormat::Gif, 5, 6},
      {"gif local colour table", withBytesAt(with(test::gifHeaderFile(5, 6), 28, 0x80), 29, Bytes(6, 0x7F)),
       PictureFormat::Gif, 5, 6},
      {"jpeg", test::jpegHeaderFile(16385, 40), PictureFormat::Jpeg, 16385, 40},
      // An APP0 segment, fill bytes and a restart marker before a progressive frame.
      {"jpeg segments",
       [] {
         Bytes file = withBytesAt(test::jpegHeaderFile(9, 8), 2, {0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xFF, 0xD0});
         // Nine bytes went in at 2, so the frame's marker byte moved from 3 to 12.
         file[12] = 0xC2;
         return file;
       }(),
       PictureFormat::Jpeg, 9, 8},
      {"bmp", test::bmpFile(2147483647, 1, 24, {}), PictureFormat::Bmp, 2147483647, 1},
      {"bmp top-down", topDownBmp(-2147483647), PictureFormat::Bmp, 7, 2147483647},
      {"bmp lowest height", topDownBmp(INT32_MIN), PictureFormat::Bmp, 7, 2147483648},
      {"bmp negative width", test::bmpFile(-5, 1, 24, {}), PictureFormat::Bmp, -5, 1},
      {"bmp core header", test::coreBmpFile(65535, 16385), PictureFormat::Bmp, 65535, 16385},
      {"tga", test::tgaFile(16385, 2, {}), PictureFormat::Tga, 16385, 2},
  };
  for (const Claim& claim : claims) {
    const auto header = readPictureHeader(claim.file);
    // Stops the test on an empty result, which the next lines would dereference.
    ASSERT_TRUE(header) << claim.what;
    EXPECT_EQ(header->format, claim.format) << claim.what;
    EXPECT_EQ(header->width, claim.width) << claim.what;
    EXPECT_EQ(header->height, claim.height) << claim.what;
  }
}

// Each case spoils one rule of a format. In the PNG, byte 11 is the low byte of the IHDR length,
// which must be 13, and byte 12 starts the chunk type. In the TGA, which has no magic number at
// its start, byte 2 is the image type and byte 16 the depth.
TEST(PictureHeader, RefusesWhatTheDecoderWouldReadOtherwiseOrNotAtAll) {
  const Bytes jpeg = test::jpegHeaderFile(9, 8);
  const Bytes gif = test::gifHeaderFile(5, 6);
  const std::pair<const char*, Bytes> cases[] = {
      {"png without IHDR first", with(test::pngHeaderFile(4, 4), 12, 'X')},
      {"png IHDR of another length", with(test::pngHeaderFile(4, 4), 11, 12)},
      {"gif byte that is no block", withBytesAt(gif, 19, {'x'})},
      {"gif code size beyond 12", with(gif, 29, 13)},
      {"gif trailer before any image", withBytesAt(gif, 19, {';'})},
      {"jpeg bytes between segments", withBytesAt(jpeg, 2, {0x00})},
      {"jpeg scan before the frame", withBytesAt(jpeg, 2, {0xFF, 0xDA, 0, 2})},
      {"jpeg second start of image", withBytesAt(jpeg, 2, {0xFF, 0xD8})},
      {"jpeg segment shorter than its length field", withBytesAt(jpeg, 2, {0xFF, 0xE1, 0, 1})},
      {"blp", test::blpFile(2, 2, Bytes(16, 0))},
      {"cp4", test::cp4File(2, 2, Bytes(16, 0))},
      {"tga of an undefined image type", with(test::tgaFile(2, 2, {}), 2, 4)},
      {"colour-mapped tga without a map", with(test::tgaFile(2, 2, {}), 2, 1)},
      {"tga of an odd depth", with(test::tgaFile(2, 2, {}), 16, 12)},
      {"nothing", {}},
  };
  for (const auto& [what, file] : cases) EXPECT_FALSE(readPictureHeader(file)) << what;
}

// The number beside each file is the shortest length that must be accepted; every shorter one,
// down to nothing, must fail. For PNG it is 8 of signature, 8 of chunk length and type, and 8 of
// size. GIF needs 30, since the code size at byte 29 is checked too.
TEST(PictureHeader, RefusesEveryHeaderCutBeforeItsSize) {
  const std::pair<Bytes, std::size_t> files[] = {{test::pngHeaderFile(4, 4), 24},  {test::gifHeaderFile(5, 6), 30},
                                                 {test::jpegHeaderFile(9, 8), 11}, {test::bmpFile(3, 3, 24, {}), 26},
                                                 {test::coreBmpFile(3, 3), 22},    {test::tgaFile(2, 2, {}), 18}};
  for (const auto& [file, sizeKnownAt] : files) {
    for (std::size_t length = 0; length < sizeKnownAt; ++length) {
      const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(length));
      EXPECT_FALSE(readPictureHeader(cut)) << length << " bytes of a file of " << file.size();
    }
    EXPECT_TRUE(readPictureHeader(Bytes(file.begin(), file.begin() + std::ptrdiff_t(sizeKnownAt))));
  }
}

}  // namespace
}  // namespace vex
