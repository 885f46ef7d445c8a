#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include "common/binary_io.h"
#include "common/game_path.h"
#include "picture_files.h"
#include "player/graphics/pictures/image_loader.h"

#include <gtest/gtest.h>

#include <string>

namespace vex {
namespace {

using test::Bytes;

// Decodes into a picture made at the size the decoder asks for.
bool decodeInto(std::span<const std::uint8_t> encoded, PixelBuffer& picture) {
  SdlPictureDecoder decoder;
  return decoder.decode(encoded, [&](std::int32_t width, std::int32_t height) {
    return picture.create(width, height, 24) ? picture.pixels() : nullptr;
  });
}

Bytes dataFile(const std::string& name) {
  return readWholeFile(std::string(VEX_TEST_DATA_DIR) + "/" + name, 1 << 20).value_or(Bytes{});
}

// 4 x 3 pixels of colour 0x102030 with one pixel 0xF0E0D0 at the top left.
std::uint8_t leftTop(int x, int y, int channel) {
  const std::uint8_t corner[] = {0xD0, 0xE0, 0xF0};
  const std::uint8_t rest[] = {0x30, 0x20, 0x10};
  return x == 0 && y == 0 ? corner[channel] : rest[channel];
}

// The TGA rows of test::pixelRows without the padding.
Bytes unpaddedRows(int width, int height) {
  const Bytes padded = test::pixelRows(width, height, leftTop);
  const std::size_t stride = std::size_t(PictureDecoder::strideFor(width));
  Bytes rows;
  for (int row = 0; row < height; ++row)
    rows.insert(rows.end(), padded.begin() + std::ptrdiff_t(row * stride),
                padded.begin() + std::ptrdiff_t(row * stride + std::size_t(width) * 3));
  return rows;
}

// A top-down BMP, which the player's own reader leaves to the decoder.
Bytes topDownBmp() {
  Bytes rows = test::pixelRows(4, 3, leftTop);
  Bytes flipped;
  for (int row = 2; row >= 0; --row)
    flipped.insert(flipped.end(), rows.begin() + row * 12, rows.begin() + row * 12 + 12);
  return test::bmpFile(4, -3, 24, flipped);
}

// Each picture must come back bottom-up in blue, green, red.
TEST(SdlPictureDecoder, DecodesEachFormatRightSideUp) {
  struct Case {
    const char* what;
    Bytes file;
    int tolerance;
  };
  const Case cases[] = {{"png", dataFile("left_top.png"), 0},
                        {"gif", dataFile("left_top.gif"), 0},
                        {"jpeg", dataFile("left_top.jpg"), 24},
                        {"tga", test::tgaFile(4, 3, unpaddedRows(4, 3)), 0},
                        {"top-down bmp", topDownBmp(), 0}};
  for (const Case& c : cases) {
    PixelBuffer picture;
    ASSERT_TRUE(decodeInto(c.file, picture)) << c.what;
    ASSERT_EQ(picture.width(), 4) << c.what;
    ASSERT_EQ(picture.height(), 3) << c.what;
    const std::uint8_t* topLeft = picture.pixelAddress(0, 0);
    const std::uint8_t* bottomRight = picture.pixelAddress(3, 2);
    EXPECT_NEAR(topLeft[0], 0xD0, c.tolerance) << c.what;
    EXPECT_NEAR(topLeft[2], 0xF0, c.tolerance) << c.what;
    EXPECT_NEAR(bottomRight[0], 0x30, c.tolerance) << c.what;
    EXPECT_NEAR(bottomRight[1], 0x20, c.tolerance) << c.what;
    EXPECT_NEAR(bottomRight[2], 0x10, c.tolerance) << c.what;
  }
}

TEST(SdlPictureDecoder, TransparencyShowsOverBlack) {
  PixelBuffer picture;
  ASSERT_TRUE(decodeInto(dataFile("transparent.png"), picture));
  ASSERT_EQ(picture.width(), 2);
  EXPECT_EQ(picture.pixelAddress(0, 0)[2], 0);
  EXPECT_EQ(picture.pixelAddress(1, 0)[1], 255);
}

TEST(SdlPictureDecoder, RefusesDataThatIsNoPictureItReads) {
  int allocations = 0;
  const auto count = [&](std::int32_t, std::int32_t) {
    ++allocations;
    return nullptr;
  };
  SdlPictureDecoder decoder;
  const std::uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(decoder.decode(garbage, count));
  EXPECT_FALSE(decoder.decode({}, count));
  EXPECT_FALSE(decoder.decode(test::blpFile(2, 2, Bytes(16, 0)), count));
  EXPECT_FALSE(decoder.decode(test::pngHeaderFile(0, 4), count));
  EXPECT_EQ(allocations, 0);
  // A header the decoder's own reader then refuses to read.
  EXPECT_FALSE(decoder.decode(test::pngHeaderFile(2, 2), count));
}

// SDL2_image's PNG reader ignores a short read and parsed the chunk a cut
// file ends in again and again, for ever.
TEST(SdlPictureDecoder, PngCutInsideAChunkIsRefusedAtOnce) {
  Bytes file = test::pngHeaderFile(4, 4);
  file.resize(33);  // the signature and IHDR
  file.insert(file.end(), {0, 0, 0, 6, 't', 'R', 'N', 'S', 0, 1});
  PixelBuffer picture;
  EXPECT_FALSE(decodeInto(file, picture));
}

TEST(SdlPictureDecoder, LoaderShowsDecodedPicturesRightSideUp) {
  SdlPictureDecoder decoder;
  ImageLoader loader(GamePath(VEX_TEST_DATA_DIR), decoder);
  ImageRecord record;
  loader.loadImage("LEFT_TOP.PNG", record);
  ASSERT_EQ(record.width(), 4);
  ASSERT_EQ(record.height(), 3);
  EXPECT_EQ(record.pixelAddress(0, 0)[0], 0xD0);
  EXPECT_EQ(record.pixelAddress(0, 0)[2], 0xF0);
  EXPECT_EQ(record.pixelAddress(0, 2)[0], 0x30);
}

}  // namespace
}  // namespace vex
