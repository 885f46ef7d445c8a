/*
 * Draws solid rectangles, frames and lines straight into the buffer's memory. Rectangles and
 * frames both end in fillSolid, which clips once and then writes whole rows. Lines go by pen width
 * either to an integer stepper or to a distance test per pixel, and both set pixels through plot.
 * pixelAddress checks no bounds, so the clipping in fillSolid and plot is what keeps writes inside
 * the buffer.
 */
#include "player/graphics/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vex {

namespace {

// Squared distance from point (px, py) to the segment (ax, ay)-(bx, by).
double distanceSquaredToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double lengthSquared = dx * dx + dy * dy;
  double t = 0.0;
  // Clamping t to the ends is what rounds the caps of a wide line. With equal ends t stays 0, so
  // the distance is to that one point.
  if (lengthSquared > 0.0) t = std::clamp(((px - ax) * dx + (py - ay) * dy) / lengthSquared, 0.0, 1.0);
  const double nearestX = ax + t * dx - px;
  const double nearestY = ay + t * dy - py;
  return nearestX * nearestX + nearestY * nearestY;
}

}  // namespace

void Surface::clear() {
  if (!isEmpty()) std::memset(pixels(), 0, byteSize());
}

bool Surface::fillRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, Colour colour,
                       std::int32_t borderWidth, bool solid) {
  if (solid) {
    fillSolid(x, y, w, h, colour);
    return true;
  }
  if (borderWidth <= 0) return true;
  // Here opposite bands would meet or overlap, so the frame is the whole rectangle: w = 10 with
  // borderWidth 5 leaves no inside. Past this test the side bands have a positive height.
  if (w <= 2 * borderWidth || h <= 2 * borderWidth) {
    fillSolid(x, y, w, h, colour);
    return true;
  }
  fillSolid(x, y, w, borderWidth, colour);
  fillSolid(x, y + h - borderWidth, w, borderWidth, colour);
  fillSolid(x, y + borderWidth, borderWidth, h - 2 * borderWidth, colour);
  fillSolid(x + w - borderWidth, y + borderWidth, borderWidth, h - 2 * borderWidth, colour);
  return true;
}

void Surface::fillSolid(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, Colour colour) {
  if (bitsPerPixel() != 24) return;
  const std::int32_t left = std::max(x, 0);
  const std::int32_t top = std::max(y, 0);
  const std::int32_t right = std::min(x + w, width());
  const std::int32_t bottom = std::min(y + h, height());
  // Also catches a negative w or h, before the width is converted to an unsigned byte count.
  if (left >= right || top >= bottom) return;
  const std::uint8_t bgr[3] = {blueOf(colour), greenOf(colour), redOf(colour)};
  std::uint8_t* firstRow = pixelAddress(left, top);
  const std::size_t rowBytes = std::size_t(right - left) * 3;
  // Only the first row is built byte by byte; the rows below are copies of it. Row padding is not
  // touched.
  for (std::size_t i = 0; i < rowBytes; ++i) firstRow[i] = bgr[i % 3];
  for (std::int32_t row = top + 1; row < bottom; ++row) std::memcpy(pixelAddress(left, row), firstRow, rowBytes);
}

bool Surface::drawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Colour colour,
                       std::int32_t penWidth) {
  if (bitsPerPixel() != 24) return true;
  if (penWidth <= 1) {
    drawThinLine(x1, y1, x2, y2, colour);
  } else {
    drawWideLine(x1, y1, x2, y2, colour, penWidth);
  }
  return true;
}

void Surface::plot(std::int32_t x, std::int32_t y, Colour colour) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  std::uint8_t* pixel = pixelAddress(x, y);
  pixel[0] = blueOf(colour);
  pixel[1] = greenOf(colour);
  pixel[2] = redOf(colour);
}

void Surface::drawThinLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Colour colour) {
  const std::int32_t dx = std::abs(x2 - x1);
  const std::int32_t dy = -std::abs(y2 - y1);
  const std::int32_t stepX = x1 < x2 ? 1 : -1;
  const std::int32_t stepY = y1 < y2 ? 1 : -1;
  // The error term decides which axis steps next, and both may step at once. From (0, 0) to (3, 1)
  // it starts at 3 - 1 = 2 and plots (0, 0), (1, 0) and (2, 1), then stops on reaching (3, 1).
  // Equal ends plot nothing.
  std::int32_t error = dx + dy;
  while (x1 != x2 || y1 != y2) {
    plot(x1, y1, colour);
    const std::int32_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

void Surface::drawWideLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Colour colour,
                           std::int32_t penWidth) {
  // The pen is centred on pixel centres for odd widths and on pixel corners
  // for even ones, so a horizontal line covers exactly penWidth rows.
  const double centre = penWidth % 2 ? 0.5 : 0.0;
  const double ax = x1 + centre, ay = y1 + centre, bx = x2 + centre, by = y2 + centre;
  // Kept squared so the test per pixel needs no root. Width 3 at y1 = y2 = 5 gives 2.25 about a
  // centre of 5.5: rows 4 to 6 lie at most 1 away, rows 3 and 7 lie 2 away.
  const double radiusSquared = penWidth * penWidth / 4.0;
  const std::int32_t reach = penWidth / 2 + 1;
  const std::int32_t left = std::max(std::min(x1, x2) - reach, 0);
  const std::int32_t right = std::min(std::max(x1, x2) + reach, width() - 1);
  const std::int32_t top = std::max(std::min(y1, y2) - reach, 0);
  const std::int32_t bottom = std::min(std::max(y1, y2) + reach, height() - 1);
  // Every pixel the pen covers lies within its radius of the line through
  // the ends: on a slanted line each row looks only at that slab's span,
  // a pixel to either side included, and the distance decides as before.
  const double dx = bx - ax;
  const double dy = by - ay;
  // Half the slab's extent along a row is radius x length / |dy|: about 2.83 for a pen of 4 at 45
  // degrees. The divisor 1 only avoids dividing by zero, as horizontal lines keep the full span.
  const double slabHalfWidth = std::sqrt(radiusSquared * (dx * dx + dy * dy)) / std::abs(dy == 0.0 ? 1.0 : dy);
  for (std::int32_t y = top; y <= bottom; ++y) {
    std::int32_t from = left;
    std::int32_t to = right;
    if (dy != 0.0) {
      // Where the line crosses the middle of row y; the final 0.5 turns a position into a pixel
      // index.
      const double centreX = ax + (y + 0.5 - ay) * dx / dy - 0.5;
      from = std::max(left, std::int32_t(std::floor(centreX - slabHalfWidth)) - 1);
      to = std::min(right, std::int32_t(std::ceil(centreX + slabHalfWidth)) + 1);
    }
    for (std::int32_t x = from; x <= to; ++x) {
      if (distanceSquaredToSegment(x + 0.5, y + 0.5, ax, ay, bx, by) < radiusSquared) plot(x, y, colour);
    }
  }
}

}  // namespace vex
