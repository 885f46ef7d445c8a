/*
 * Draws rectangles and lines on small 24-bit surfaces and compares the painted pixels with
 * expected ones. isColour() reads single pixels and paintedPixels() collects those of one colour,
 * so a test can demand an exact set and also notice pixels too many. For wide pens the expected
 * set comes from pixelsUnderThePen(), a slow geometric model that shares no code with the surface.
 */
#include "player/graphics/surface.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <set>
#include <utility>

namespace vex {
namespace {

// A Colour has red in its low byte, while a pixel in memory starts with blue.
bool isColour(const Surface& surface, int x, int y, Colour colour) {
  const std::uint8_t* p = surface.pixelAddress(x, y);
  return p[0] == blueOf(colour) && p[1] == greenOf(colour) && p[2] == redOf(colour);
}

// The colour must differ from the black of an empty surface, or the background would count as
// painted.
std::set<std::pair<int, int>> paintedPixels(const Surface& surface, Colour colour) {
  std::set<std::pair<int, int>> painted;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      if (isColour(surface, x, y, colour)) painted.insert({x, y});
  return painted;
}

constexpr Colour kRed = 0x0000FF;

TEST(SurfaceFillRect, SolidFillIsClippedToTheSurface) {
  Surface surface;
  ASSERT_TRUE(surface.create(10, 8, 24));
  // Columns -2 to 2 and rows 6 to 15 are asked for; columns 0 to 2 and rows 6 and 7 exist, which
  // makes 3 x 2 pixels.
  surface.fillRect(-2, 6, 5, 10, 0xAAAA88, 0, true);
  EXPECT_EQ(paintedPixels(surface, 0xAAAA88).size(), 3u * 2u);
  EXPECT_TRUE(isColour(surface, 2, 7, 0xAAAA88));
  const std::uint8_t* p = surface.pixelAddress(0, 6);
  EXPECT_EQ(p[0], 0xAA);
  EXPECT_EQ(p[2], 0x88);
}

TEST(SurfaceFillRect, FrameLeavesTheInsideUntouched) {
  Surface surface;
  ASSERT_TRUE(surface.create(640, 480, 24));
  surface.fillRect(40, 130, 560, 220, 0x00FF00, 0, true);
  surface.fillRect(40, 130, 560, 220, kRed, 2, false);
  for (int y = 120; y < 360; ++y) {
    for (int x = 30; x < 610; ++x) {
      const bool inRect = x >= 40 && x < 600 && y >= 130 && y < 350;
      const bool inInside = x >= 42 && x < 598 && y >= 132 && y < 348;
      // The frame lies wholly within the rectangle: two pixels on each side are red, and the
      // earlier green shows inside.
      const Colour expected = !inRect ? 0 : inInside ? 0x00FF00 : kRed;
      ASSERT_TRUE(isColour(surface, x, y, expected)) << x << "," << y;
    }
  }
}

TEST(SurfaceFillRect, FrameWiderThanHalfTheRectangleFillsIt) {
  Surface surface;
  ASSERT_TRUE(surface.create(10, 10, 24));
  // Two columns from the left and two from the right already make up the width of 4, so all 4 x 6
  // pixels are painted. A frame of width 0 paints nothing.
  surface.fillRect(1, 1, 4, 6, kRed, 2, false);
  EXPECT_EQ(paintedPixels(surface, kRed).size(), 24u);
  surface.clear();
  surface.fillRect(1, 1, 4, 6, kRed, 0, false);
  EXPECT_TRUE(paintedPixels(surface, kRed).empty());
}

TEST(SurfaceDrawLine, ThinLineLeavesOutItsEndPoint) {
  Surface surface;
  ASSERT_TRUE(surface.create(10, 10, 24));
  surface.drawLine(1, 2, 5, 2, kRed, 1);
  EXPECT_EQ(paintedPixels(surface, kRed), (std::set<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
  surface.clear();
  surface.drawLine(0, 0, 3, 3, kRed, 0);
  EXPECT_EQ(paintedPixels(surface, kRed), (std::set<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(SurfaceDrawLine, WidePenCoversItsWidthAcrossTheLine) {
  for (int width : {2, 3, 4}) {
    Surface surface;
    ASSERT_TRUE(surface.create(40, 20, 24));
    surface.drawLine(10, 10, 30, 10, kRed, width);
    int rows = 0;
    for (int y = 0; y < 20; ++y) rows += isColour(surface, 20, y, kRed);
    EXPECT_EQ(rows, width) << width;
    EXPECT_TRUE(isColour(surface, 10, 10, kRed));
    // Unlike a thin line, a wide pen covers its end point too.
    EXPECT_TRUE(isColour(surface, 30, 10, kRed));
    EXPECT_FALSE(isColour(surface, 30 + width, 10, kRed));
  }
}

// The pixels whose centres lie within half the pen's width of the segment,
// found by looking at every pixel.
std::set<std::pair<int, int>> pixelsUnderThePen(int width, int height, int x1, int y1, int x2, int y2, int pen) {
  // An odd pen is centred on a pixel's middle, an even one on its corner. At y = 10, pen 3 reaches
  // from 9 to 12 and covers rows 9 to 11; pen 2 reaches from 9 to 11 and covers rows 9 and 10.
  const double centre = pen % 2 ? 0.5 : 0.0;
  const double ax = x1 + centre, ay = y1 + centre, bx = x2 + centre, by = y2 + centre;
  std::set<std::pair<int, int>> covered;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
      // t is the nearest point's place along the segment. Clamping it gives the line round ends,
      // and a line of no length becomes a disc around its point.
      const double t = length > 0 ? std::clamp(((x + 0.5 - ax) * dx + (y + 0.5 - ay) * dy) / length, 0.0, 1.0) : 0.0;
      const double ex = ax + t * dx - (x + 0.5), ey = ay + t * dy - (y + 0.5);
      // Compares squares, so no root is needed; a centre exactly at the pen's edge is not covered.
      if (ex * ex + ey * ey < pen * pen / 4.0) covered.insert({x, y});
    }
  }
  return covered;
}

TEST(SurfaceDrawLine, WidePenCoversExactlyThePixelsWithinItsReach) {
  const struct {
    int x1, y1, x2, y2, pen;
  } lines[] = {
      {0, 0, 60, 20, 2}, {60, 0, 0, 20, 2}, {3, 1, 4, 19, 3}, {10, 15, 50, 14, 4}, {5, 5, 5, 5, 3},
      {-5, -5, 70, 30, 5}, {30, 2, 31, 18, 2}, {0, 19, 59, 0, 6}, {20, 3, 21, 3, 2}, {7, 18, 40, 1, 3},
  };
  for (const auto& line : lines) {
    Surface surface;
    ASSERT_TRUE(surface.create(60, 20, 24));
    surface.drawLine(line.x1, line.y1, line.x2, line.y2, kRed, line.pen);
    EXPECT_EQ(paintedPixels(surface, kRed), pixelsUnderThePen(60, 20, line.x1, line.y1, line.x2, line.y2, line.pen))
        << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2 << " pen " << line.pen;
  }
}

TEST(SurfaceDrawLine, DiagonalCrossStaysInsideTheSurface) {
  Surface surface;
  ASSERT_TRUE(surface.create(8, 6, 24));
  // Both ends lie outside the surface, so the visible middle must survive the clipping.
  surface.drawLine(-5, -5, 20, 20, kRed, 4);
  surface.drawLine(0, 5, 7, 0, kRed, 4);
  EXPECT_TRUE(isColour(surface, 3, 3, kRed));
  EXPECT_TRUE(isColour(surface, 0, 5, kRed));
}

}  // namespace
}  // namespace vex
