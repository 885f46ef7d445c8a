// The PNG files written for shots and storyboards read back, through
// SDL_image's decoder, as the pixels they were made of.

#include "authoring/play/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <memory>

namespace vex {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The decoded picture as 8-bit RGB rows, or empty when it does not decode.
std::vector<std::uint8_t> decodedRows(const std::vector<std::uint8_t>& png, std::int32_t width, std::int32_t height) {
  // The last argument makes SDL_image close the stream itself, also when loading fails. The stream
  // only points at the bytes of png, so they must stay in place until the decoder returns.
  const SurfacePointer decoded(IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1));
  if (!decoded || decoded->w != width || decoded->h != height) return {};
  const SurfacePointer rgb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB24, 0));
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < height; ++y) {
    // Rows start pitch bytes apart, which may be more than width * 3 because SDL pads them.
    // Copying only width * 3 bytes of each row keeps the padding out of the comparison.
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + std::ptrdiff_t(y) * rgb->pitch;
    rows.insert(rows.end(), row, row + width * 3);
  }
  return rows;
}

TEST(PngEncoderTest, ReadsBackAsThePixelsItWasMadeOf) {
  const std::vector<std::uint8_t> oneRed{0xFF, 0x00, 0x00};
  // Some channels are smaller than the one before or above: in the second row 7 follows 200, and 7
  // - 200 = -193 is 63 as a byte.
  const std::vector<std::uint8_t> threeByTwo{0, 0, 0, 10, 250, 5, 255, 255, 255, 1, 2, 3, 200, 100, 50, 7, 7, 7};
  const struct {
    const char* what;
    std::int32_t width;
    std::int32_t height;
    std::vector<std::uint8_t> rows;
  } cases[] = {
      {"one pixel", 1, 1, oneRed},
      {"neighbours that wrap below zero", 3, 2, threeByTwo},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodedRows(encodePng({c.width, c.height, 8, c.rows}), c.width, c.height), c.rows) << c.what;
  }
}

TEST(PngEncoderTest, SixteenBitChannelsReadBackByTheirHighByte) {
  // Two pixels of three channels, each two bytes with the high one first: 0x12, 0x34 reads back as
  // 0x12.
  const std::vector<std::uint8_t> rows{0x12, 0x34, 0xAB, 0xCD, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0x01, 0x7F, 0xFE};
  EXPECT_EQ(decodedRows(encodePng({2, 1, 16, rows}), 2, 1),
            (std::vector<std::uint8_t>{0x12, 0xAB, 0x00, 0xFF, 0x80, 0x7F}));
}

TEST(PngEncoderTest, APictureNotAsDescribedGivesNoFile) {
  // Six bytes fill 2 x 1 pixels at 8 bits, but 2 x 2 needs twelve.
  const std::vector<std::uint8_t> rows(6);
  EXPECT_TRUE(encodePng({2, 2, 8, rows}).empty()) << "rows too short";
  EXPECT_TRUE(encodePng({2, 1, 12, rows}).empty()) << "a depth PNG has no RGB form of";
  // No width needs no bytes, so here the rows do fit and the size alone is refused.
  EXPECT_TRUE(encodePng({0, 1, 8, {}}).empty());
}

}  // namespace
}  // namespace vex
