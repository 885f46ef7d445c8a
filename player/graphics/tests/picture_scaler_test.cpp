/*
 * Checks a scaler of 32-bit pictures in its three modes: the output size it picks for an area, the
 * pixels it writes, and the part of the output that a change in the source touches. Random
 * pictures go through scaledWhole(), which draws the entire output in one call; its result is also
 * the reference for redrawing a part. The generators have fixed seeds, so a failure comes back on
 * the next run.
 */
#include "player/graphics/picture_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vex {
namespace {

struct Picture {
  Size size;
  std::vector<std::uint32_t> pixels;

  // Rows follow each other without padding, so the width is also the stride: in a picture 16 wide,
  // (2, 1) is pixel 18. x and y must lie inside the picture.
  std::uint32_t at(std::int32_t x, std::int32_t y) const { return pixels[std::size_t(y * size.width + x)]; }
};

Picture randomPicture(Size size, std::mt19937& random) {
  Picture picture{size, std::vector<std::uint32_t>(std::size_t(size.width * size.height))};
  // Alpha is 0xFF and the other bytes are random, so neighbours almost surely differ and a copy
  // from the wrong place shows.
  for (std::uint32_t& pixel : picture.pixels) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
  return picture;
}

Picture scaledWhole(const Picture& source, Size output, Scaling scaling) {
  Picture out{output, std::vector<std::uint32_t>(std::size_t(output.width * output.height))};
  PictureScaler scaler(source.size, output, scaling);
  scaler.scale(source.pixels.data(), std::size_t(source.size.width), out.pixels.data(), std::size_t(output.width),
               {0, 0, output.width, output.height});
  return out;
}

// Goes byte by byte, for each channel is blended on its own and either end may be the larger one.
bool liesBetween(std::uint32_t pixel, std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t channel = pixel >> shift & 0xFF, one = a >> shift & 0xFF, other = b >> shift & 0xFF;
    if (channel < std::min(one, other) || channel > std::max(one, other)) return false;
  }
  return true;
}

TEST(PictureScaler, TakesTheLargestWholeMultipleForIntegerScalingAndAllThatFitsOtherwise) {
  struct Case {
    Size area;
    Scaling scaling;
    Size expected;
  };
  // 1920 x 1080 holds 640 x 480 twice, since 1080 / 480 is 2.25. In 600 x 400 not even one copy
  // fits, yet the multiple stays 1 and the size exceeds the area. The other modes round to the
  // nearest pixel: 1001 x 480 / 640 is 750.75, hence 751, and 1279 gives 959.25, hence 959.
  const Case cases[] = {
      {{1001, 777}, Scaling::Integer, {640, 480}},          {{1920, 1080}, Scaling::Integer, {1280, 960}},
      {{1280, 960}, Scaling::Integer, {1280, 960}},         {{600, 400}, Scaling::Integer, {640, 480}},
      {{1001, 777}, Scaling::SharpBilinear, {1001, 751}},   {{1920, 1080}, Scaling::SharpBilinear, {1440, 1080}},
      {{1920, 1080}, Scaling::Smooth, {1440, 1080}},        {{1279, 960}, Scaling::Smooth, {1279, 959}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureScaler::scaledSize({640, 480}, c.area, c.scaling), c.expected)
        << c.area.width << " x " << c.area.height << ", scaling " << int(c.scaling);
  }
}

// Whole multiples copy each pixel into a square; sharp bilinear copies too
// but for one blended pixel at most on each edge between two source
// pixels, each between its two neighbours; smooth blends nearly all.
TEST(PictureScaler, CopiesAtWholeMultiplesAndBlendsOnlyTheEdgesWithSharpBilinear) {
  std::mt19937 random(5);
  const Picture source = randomPicture({16, 12}, random);
  for (const Scaling scaling : {Scaling::Integer, Scaling::SharpBilinear}) {
    const Picture out = scaledWhole(source, {48, 36}, scaling);
    for (std::int32_t y = 0; y < 36; ++y)
      for (std::int32_t x = 0; x < 48; ++x) ASSERT_EQ(out.at(x, y), source.at(x / 3, y / 3)) << x << ", " << y;
  }
  const Picture sharp = scaledWhole(source, {39, 29}, Scaling::SharpBilinear);
  const Picture smooth = scaledWhole(source, {39, 29}, Scaling::Smooth);
  int blendedColumns = 0, smoothlyBlended = 0;
  for (std::int32_t x = 0; x < 39; ++x) {
    // The source column under the output pixel's left edge: x = 20 gives 320 / 39, so column 8.
    const std::int32_t under = std::min(x * 16 / 39, 15);
    const std::uint32_t pixel = sharp.at(x, 0);
    const bool copy = pixel == source.at(under, 0) || (under > 0 && pixel == source.at(under - 1, 0)) ||
                      (under < 15 && pixel == source.at(under + 1, 0));
    if (!copy) {
      ++blendedColumns;
      const bool between = (under > 0 && liesBetween(pixel, source.at(under - 1, 0), source.at(under, 0))) ||
                           (under < 15 && liesBetween(pixel, source.at(under, 0), source.at(under + 1, 0)));
      EXPECT_TRUE(between) << "column " << x;
    }
    if (smooth.at(x, 0) != source.at(under, 0)) ++smoothlyBlended;
  }
  EXPECT_GT(blendedColumns, 0);
  // Sixteen source columns have 15 edges between them.
  EXPECT_LE(blendedColumns, 15);
  EXPECT_GT(smoothlyBlended, 20);
}

// A frame draws only the output pixels that a change reaches: drawn over
// the old output, they give what scaling the whole new picture gives.
TEST(PictureScaler, RedrawingWhatAChangeAffectsGivesTheWholeNewPicture) {
  struct Case {
    Size output;
    Scaling scaling;
  };
  const Case cases[] = {{{64, 48}, Scaling::Integer},       {{192, 144}, Scaling::Integer},
                        {{100, 75}, Scaling::SharpBilinear}, {{128, 96}, Scaling::SharpBilinear},
                        {{143, 107}, Scaling::SharpBilinear}, {{100, 75}, Scaling::Smooth},
                        {{128, 96}, Scaling::Smooth}};
  // Two opposite corners, a block inside, two full columns and a full row, so that changes at the
  // borders count as well.
  const Rect changes[] = {{0, 0, 1, 1}, {63, 47, 1, 1}, {10, 7, 5, 3}, {31, 0, 2, 48}, {0, 20, 64, 1}};
  std::mt19937 random(7);
  for (const Case& c : cases) {
    for (const Rect& change : changes) {
      Picture source = randomPicture({64, 48}, random);
      Picture drawn = scaledWhole(source, c.output, c.scaling);
      for (std::int32_t y = change.y; y < change.bottom(); ++y)
        for (std::int32_t x = change.x; x < change.right(); ++x) source.pixels[std::size_t(y * 64 + x)] = random();
      PictureScaler scaler(source.size, c.output, c.scaling);
      const Rect affected = scaler.affected(change);
      ASSERT_FALSE(affected.isEmpty());
      // Both pointers still stand for whole pictures; affected alone limits what is written. Were
      // it too small, pixels of the old picture would remain around it and the comparison would
      // fail.
      scaler.scale(source.pixels.data(), 64, drawn.pixels.data(), std::size_t(c.output.width), affected);
      ASSERT_EQ(drawn.pixels, scaledWhole(source, c.output, c.scaling).pixels)
          << c.output.width << " x " << c.output.height << ", scaling " << int(c.scaling) << ", change at "
          << change.x << ", " << change.y;
    }
  }
}

}  // namespace
}  // namespace vex
