/*
 * Decodes small picture files from the test data directory and checks size, row order, channel
 * order, transparency and the refusal of bad data. decodeFile() and pixelOf() let the tests name
 * pixels from the top left although the decoder stores the bottom row first. The last test goes
 * through ImageLoader instead, whose records are read from the top.
 */
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include "common/binary_io.h"
#include "common/game_path.h"
#include "player/graphics/image_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vex {
namespace {

DecodedPicture decodeFile(const std::string& name) {
  const auto bytes = readWholeFile(std::string(VEX_TEST_DATA_DIR) + "/" + name, 1 << 20);
  EXPECT_TRUE(bytes) << name;
  DecodedPicture picture;
  SdlPictureDecoder decoder;
  EXPECT_TRUE(decoder.decode(*bytes, picture)) << name;
  return picture;
}

// Turns a row counted from the top into one counted from the bottom. In a 4 x 3 picture of stride
// 12, (0, 0) is at byte 24 and (3, 2) at byte 9.
const std::uint8_t* pixelOf(const DecodedPicture& picture, int x, int y) {
  return picture.pixels.data() + (picture.height - 1 - y) * picture.stride + 3 * x;
}

// Each file is a 4 x 3 picture of colour 0x102030 with one pixel 0xF0E0D0 at
// the top left; the decoder must hand it back bottom-up in blue, green, red.
TEST(SdlPictureDecoder, DecodesCommonFormatsRightSideUp) {
  struct Case {
    const char* file;
    int tolerance;
  };
  // JPEG is lossy, so its colours may be off by 24; the two blues, 0xD0 and 0x30, are 160 apart,
  // so a flipped picture still fails.
  for (const Case& c : {Case{"left_top.png", 0}, Case{"left_top.gif", 0}, Case{"left_top.jpg", 24}}) {
    const DecodedPicture picture = decodeFile(c.file);
    ASSERT_EQ(picture.width, 4) << c.file;
    ASSERT_EQ(picture.height, 3) << c.file;
    ASSERT_EQ(picture.stride, 12) << c.file;
    ASSERT_EQ(picture.pixels.size(), 36u) << c.file;
    const std::uint8_t* topLeft = pixelOf(picture, 0, 0);
    const std::uint8_t* bottomRight = pixelOf(picture, 3, 2);
    EXPECT_NEAR(topLeft[0], 0xD0, c.tolerance) << c.file;
    EXPECT_NEAR(topLeft[2], 0xF0, c.tolerance) << c.file;
    EXPECT_NEAR(bottomRight[0], 0x30, c.tolerance) << c.file;
    EXPECT_NEAR(bottomRight[1], 0x20, c.tolerance) << c.file;
    EXPECT_NEAR(bottomRight[2], 0x10, c.tolerance) << c.file;
  }
}

TEST(SdlPictureDecoder, TransparencyShowsOverBlack) {
  const DecodedPicture picture = decodeFile("transparent.png");
  ASSERT_EQ(picture.width, 2);
  EXPECT_EQ(pixelOf(picture, 0, 0)[2], 0);
  EXPECT_EQ(pixelOf(picture, 1, 0)[1], 255);
}

TEST(SdlPictureDecoder, RefusesDataThatIsNoPicture) {
  SdlPictureDecoder decoder;
  DecodedPicture picture;
  const std::uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(decoder.decode(garbage, picture));
  EXPECT_FALSE(decoder.decode({}, picture));
  // Neither refused call may leave pixels behind in the picture.
  EXPECT_TRUE(picture.pixels.empty());
}

TEST(SdlPictureDecoder, LoaderShowsDecodedPicturesRightSideUp) {
  SdlPictureDecoder decoder;
  ImageLoader loader(GamePath(VEX_TEST_DATA_DIR), decoder);
  ImageRecord record;
  // The file on disk is left_top.png: the loader has to find it whatever the case of the name.
  loader.loadImage("LEFT_TOP.PNG", record);
  ASSERT_EQ(record.width(), 4);
  ASSERT_EQ(record.height(), 3);
  EXPECT_EQ(record.pixelAddress(0, 0)[0], 0xD0);
  EXPECT_EQ(record.pixelAddress(0, 0)[2], 0xF0);
  EXPECT_EQ(record.pixelAddress(0, 2)[0], 0x30);
}

}  // namespace
}  // namespace vex
