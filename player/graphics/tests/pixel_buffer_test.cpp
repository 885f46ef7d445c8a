/*
 * Checks the memory layout of PixelBuffer and its copying, blending and tinting against results
 * worked out pixel by pixel. Sources are filled with markers that encode their own coordinates, so
 * a copied pixel tells where it came from, while untouched destinations keep the black that create
 * leaves or a flat value set beforehand. Coordinates count from the top although memory starts
 * with the bottom row, so the helpers go through pixelAddress. The drawing tests look both inside
 * the clipped rectangle and just outside it.
 */
#include "player/graphics/pixel_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vex {
namespace {

using Bgr = std::array<std::uint8_t, 3>;

// Reads three bytes in the order blue, green, red, so the buffer must be 24-bit and the point
// inside it; pixelAt and setPixel make no check of their own.
Bgr pixelAt(const PixelBuffer& buffer, int x, int y) {
  const std::uint8_t* p = buffer.pixelAddress(x, y);
  return {p[0], p[1], p[2]};
}

void setPixel(PixelBuffer& buffer, int x, int y, Bgr value) {
  std::uint8_t* p = buffer.pixelAddress(x, y);
  p[0] = value[0];
  p[1] = value[1];
  p[2] = value[2];
}

// Every pixel gets a value that tells where it came from.
Bgr marker(int x, int y) { return {std::uint8_t(x + 1), std::uint8_t(y + 1), 0xEE}; }

// Coordinates are stored plus one and the third channel is 0xEE, so no marker equals the black of
// a new buffer, not even the one at 0,0.
void fillWithMarkers(PixelBuffer& buffer) {
  for (int y = 0; y < buffer.height(); ++y)
    for (int x = 0; x < buffer.width(); ++x) setPixel(buffer, x, y, marker(x, y));
}

TEST(PixelBufferLayout, TopRowIsLastInMemory) {
  PixelBuffer buffer;
  ASSERT_TRUE(buffer.create(640, 480, 24));
  EXPECT_EQ(buffer.stride(), 1920);
  // The top row lies after the 479 rows below it, and the bottom row starts at pixels() itself,
  // where the third pixel is 2 * 3 = 6 bytes in.
  EXPECT_EQ(buffer.pixelAddress(0, 0), buffer.pixels() + 479 * 1920);
  EXPECT_EQ(buffer.pixelAddress(2, 479), buffer.pixels() + 6);
}

TEST(PixelBufferLayout, StridesArePaddedToFourBytes) {
  struct Case {
    int width, bitsPerPixel, stride, bytesPerPixel;
  };
  // Rows are rounded up from bits to bytes and then to a multiple of four: 33 one-bit pixels need
  // 5 bytes and take 8, while 32 fit in exactly 4. One-bit pictures report one byte per pixel, and
  // a width of zero is accepted with a stride of zero.
  for (const Case& c : {Case{3, 24, 12, 3}, Case{4, 24, 12, 3}, Case{5, 8, 8, 1}, Case{33, 1, 8, 1}, Case{32, 1, 4, 1},
                        Case{0, 24, 0, 3}}) {
    PixelBuffer buffer;
    ASSERT_TRUE(buffer.create(c.width, 2, c.bitsPerPixel));
    EXPECT_EQ(buffer.stride(), c.stride) << c.width << "x" << c.bitsPerPixel;
    EXPECT_EQ(buffer.bytesPerPixel(), c.bytesPerPixel);
  }
}

TEST(PixelBufferLayout, OneBitAddressIsTheByteHoldingThePixel) {
  PixelBuffer buffer;
  ASSERT_TRUE(buffer.create(64, 2, 1));
  // Eight pixels share a byte, so pixel 17 is in byte 17 / 8 = 2 of the bottom row. Pixel 63 is in
  // byte 7 of the top row, which starts one 8-byte stride later.
  EXPECT_EQ(buffer.pixelAddress(17, 1), buffer.pixels() + 2);
  EXPECT_EQ(buffer.pixelAddress(63, 0), buffer.pixels() + 8 + 7);
}

TEST(PixelBufferCreate, StartsBlackAndRefusesBadSizes) {
  PixelBuffer buffer;
  ASSERT_TRUE(buffer.create(3, 2, 24));
  for (int i = 0; i < 24; ++i) EXPECT_EQ(buffer.pixels()[i], 0);
  // A refused create also drops the picture the buffer held: it is empty afterwards, not still 3 x
  // 2. It can be created again, as the last line does with the largest width allowed.
  EXPECT_FALSE(buffer.create(16385, 1, 24));
  EXPECT_TRUE(buffer.isEmpty());
  EXPECT_EQ(buffer.width(), 0);
  EXPECT_FALSE(buffer.create(-1, 1, 24));
  EXPECT_FALSE(buffer.create(4, 4, 16));
  EXPECT_TRUE(buffer.create(16384, 1, 24));
}

struct ClipCase {
  const char* what;
  int srcX, srcY, w, h, dstX, dstY;
};

// Source 8 x 6 full of markers, destination 5 x 4. Whatever is copied must
// land where it would without clipping, and nothing else may change.
TEST(PixelBufferCopyRect, CopiesExactlyTheOverlap) {
  // Clipping one side must shift the other side as well. For "source left and top" the first
  // source pixel, 0,0, belongs at destination 2,1, because the two columns and one row before it
  // do not exist.
  const ClipCase cases[] = {
      {"inside", 1, 1, 3, 2, 1, 1},
      {"source left and top", -2, -1, 5, 4, 0, 0},
      {"destination left and top", 2, 2, 4, 3, -1, -2},
      {"source right and bottom", 6, 4, 5, 5, 0, 0},
      {"destination right and bottom", 0, 0, 8, 6, 3, 2},
      {"all sides", -3, -3, 20, 20, -1, -1},
      {"wholly outside source", 8, 0, 3, 3, 0, 0},
      {"wholly outside destination", 0, 0, 3, 3, 5, 0},
      {"below destination", 0, 0, 3, 3, 0, 4},
      {"cut to nothing", -3, 0, 3, 3, 0, 0},
      {"negative size", 0, 0, -1, 2, 0, 0},
  };
  PixelBuffer source;
  ASSERT_TRUE(source.create(8, 6, 24));
  fillWithMarkers(source);
  for (const ClipCase& c : cases) {
    // A new black destination for each case keeps pixels of an earlier copy from passing as this
    // one's.
    PixelBuffer destination;
    ASSERT_TRUE(destination.create(5, 4, 24));
    source.copyRect(destination, c.srcX, c.srcY, c.w, c.h, c.dstX, c.dstY);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        // Maps the destination pixel back to the source pixel it would show without clipping. It
        // counts as covered only if it lies in the requested rectangle and that source pixel
        // exists; the loops themselves keep to the destination.
        const int sx = x - c.dstX + c.srcX;
        const int sy = y - c.dstY + c.srcY;
        const bool covered = x >= c.dstX && x < c.dstX + c.w && y >= c.dstY && y < c.dstY + c.h && sx >= 0 && sx < 8 &&
                             sy >= 0 && sy < 6;
        const Bgr expected = covered ? marker(sx, sy) : Bgr{0, 0, 0};
        EXPECT_EQ(pixelAt(destination, x, y), expected) << c.what << " at " << x << "," << y;
      }
    }
  }
}

TEST(PixelBufferCopyRect, LeavesBuffersOfAnotherFormatAlone) {
  PixelBuffer source, grey;
  ASSERT_TRUE(source.create(4, 4, 24));
  fillWithMarkers(source);
  ASSERT_TRUE(grey.create(4, 4, 8));
  // Neither call converts between bit counts: with 24-bit source and 8-bit destination both must
  // return without writing, and the loop checks the padding too.
  source.copyRect(grey, 0, 0, 4, 4, 0, 0);
  source.copyTo(grey);
  for (std::size_t i = 0; i < grey.byteSize(); ++i) EXPECT_EQ(grey.pixels()[i], 0);
}

TEST(PixelBufferCopyTo, CopiesTheCommonTopLeftArea) {
  PixelBuffer source, larger, same;
  ASSERT_TRUE(source.create(4, 3, 24));
  fillWithMarkers(source);
  // This destination is wider but one row shorter, so the common area is 4 x 2. Matching top rows
  // matters here: in memory the source's top row is its third and the destination's is its second.
  ASSERT_TRUE(larger.create(6, 2, 24));
  source.copyTo(larger);
  EXPECT_EQ(pixelAt(larger, 3, 1), marker(3, 1));
  EXPECT_EQ(pixelAt(larger, 4, 0), (Bgr{0, 0, 0}));
  ASSERT_TRUE(same.create(4, 3, 24));
  source.copyTo(same);
  EXPECT_EQ(pixelAt(same, 3, 2), marker(3, 2));
}

TEST(PixelBufferBlendRect, WeighsSourceByAlphaPlusOne) {
  struct Case {
    int alpha;
    std::uint8_t expected;  // destination 40 under source 200
  };
  // The weight is alpha + 1 out of 256, with alpha held to 0..255. For 128 it is 129: (40 * 127 +
  // 200 * 129) >> 8 = 120. For 255 it is 256, which gives the source exactly.
  for (const Case& c : {Case{0, 40}, Case{-5, 40}, Case{128, (40 * 127 + 200 * 129) >> 8}, Case{255, 200},
                        Case{400, 200}, Case{1, (40 * 254 + 200 * 2) >> 8}}) {
    PixelBuffer source, destination;
    ASSERT_TRUE(source.create(3, 2, 24));
    ASSERT_TRUE(destination.create(3, 2, 24));
    std::fill_n(source.pixels(), source.byteSize(), 200);
    std::fill_n(destination.pixels(), destination.byteSize(), 40);
    // The width of 5 is cut to the two columns left from x = 1, and the height of 1 keeps row 1
    // out. The checks that follow take one pixel inside, one to the left and one below.
    source.blendRect(destination, 1, 0, 5, 1, 1, 0, c.alpha);
    EXPECT_EQ(pixelAt(destination, 2, 0), (Bgr{c.expected, c.expected, c.expected})) << c.alpha;
    EXPECT_EQ(pixelAt(destination, 0, 0), (Bgr{40, 40, 40})) << c.alpha;
    EXPECT_EQ(pixelAt(destination, 1, 1), (Bgr{40, 40, 40})) << c.alpha;
  }
}

TEST(PixelBufferTintRect, MovesEachChannelTowardTheColour) {
  // makeColour takes red, green, blue, whereas pixels are stored blue first, hence the reversed
  // order in the expected values.
  const Colour colour = makeColour(0x10, 0x80, 0xF0);
  struct Case {
    int strength;
    Bgr expected;  // from blue 100, green 100, red 100
  };
  const auto mix = [](int v, int k, int a) { return std::uint8_t(((256 - a) * v + k * a) >> 8); };
  // Strength 0 must leave the pixels alone rather than mix with weight 1, which would turn red
  // into (255 * 100 + 16) >> 8 = 99. Strength 127 gives weight 128, so blue becomes (128 * 100 +
  // 240 * 128) >> 8 = 170. Strengths above 255 act as 255.
  for (const Case& c : {Case{0, {100, 100, 100}}, Case{255, {0xF0, 0x80, 0x10}}, Case{999, {0xF0, 0x80, 0x10}},
                        Case{127, {mix(100, 0xF0, 128), mix(100, 0x80, 128), mix(100, 0x10, 128)}}}) {
    PixelBuffer buffer;
    ASSERT_TRUE(buffer.create(4, 4, 24));
    std::fill_n(buffer.pixels(), buffer.byteSize(), 100);
    // Starting at -1 with width 3 covers columns 0 and 1, not 0 to 2: the part cut off on the left
    // is not added on the right. The height of 10 stops at the last row.
    buffer.tintRect(-1, 2, 3, 10, colour, c.strength);
    EXPECT_EQ(pixelAt(buffer, 1, 3), c.expected) << c.strength;
    EXPECT_EQ(pixelAt(buffer, 0, 2), c.expected) << c.strength;
    EXPECT_EQ(pixelAt(buffer, 2, 2), (Bgr{100, 100, 100})) << c.strength;
    EXPECT_EQ(pixelAt(buffer, 1, 1), (Bgr{100, 100, 100})) << c.strength;
  }
}

TEST(PixelBufferTintRect, ARowOfManyPixelsKeepsEveryChannelApart) {
  // 37 pixels: whole blocks of 16 and a tail, each pixel mixed alike.
  PixelBuffer buffer;
  ASSERT_TRUE(buffer.create(37, 1, 24));
  std::fill_n(buffer.pixels(), buffer.byteSize(), 100);
  // Full strength replaces the old value, so each pixel must equal the colour itself; a channel
  // shifted at a block border or in the five pixels after two blocks would differ.
  buffer.tintRect(0, 0, 37, 1, makeColour(0x10, 0x80, 0xF0), 255);
  for (std::int32_t x = 0; x < 37; ++x) EXPECT_EQ(pixelAt(buffer, x, 0), (Bgr{0xF0, 0x80, 0x10})) << x;
}

TEST(PixelBufferTintRect, IgnoresRectanglesStartingOutside) {
  PixelBuffer buffer;
  ASSERT_TRUE(buffer.create(4, 4, 24));
  // Column 4 and row 4 are the first ones outside, and the third rectangle ends at column -1, just
  // short of the picture.
  buffer.tintRect(4, 0, 2, 2, 0xFFFFFF, 255);
  buffer.tintRect(0, 4, 2, 2, 0xFFFFFF, 255);
  buffer.tintRect(-3, 0, 3, 2, 0xFFFFFF, 255);
  for (std::size_t i = 0; i < buffer.byteSize(); ++i) EXPECT_EQ(buffer.pixels()[i], 0);
}

// The tinted copy equals a copy of the whole source tinted, then copied:
// clipped the same way, tinted alike, and nothing drawn around it.
TEST(PixelBufferCopyTintedRect, EqualsATintedCopyCopied) {
  struct Case {
    int srcX, srcY, w, h, dstX, dstY, strength;
  };
  // In the second case source columns 0 and 1 land in destination columns 3 and 4, and source rows
  // 1 to 3 in rows 0 to 2; the rest falls outside one buffer or the other.
  const Case cases[] = {
      {1, 1, 3, 2, 2, 1, 127},   // inside both
      {-2, 0, 5, 9, 1, -1, 64},  // hanging over the source's and the destination's edges
      {0, 0, 4, 4, 3, 3, 255},   // the colour itself
      {0, 0, 4, 4, 0, 0, 0},     // a plain copy
      {4, 0, 2, 2, 0, 0, 200},   // starting outside: nothing
  };
  const Colour colour = makeColour(0x10, 0x80, 0xF0);
  for (const Case& c : cases) {
    PixelBuffer source;
    PixelBuffer tinted;
    PixelBuffer expected;
    PixelBuffer actual;
    ASSERT_TRUE(source.create(4, 4, 24) && tinted.create(4, 4, 24));
    ASSERT_TRUE(expected.create(5, 5, 24) && actual.create(5, 5, 24));
    fillWithMarkers(source);
    source.copyTo(tinted);
    tinted.tintRect(0, 0, 4, 4, colour, c.strength);
    // The reference result takes two steps, tint all and then copy, and so relies on tintRect and
    // copyRect, which have their own tests above.
    tinted.copyRect(expected, c.srcX, c.srcY, c.w, c.h, c.dstX, c.dstY);
    source.copyTintedRect(actual, c.srcX, c.srcY, c.w, c.h, c.dstX, c.dstY, colour, c.strength);
    // Compares all memory of the 5 x 5 buffers, so a stray write into the row padding is found as
    // well.
    EXPECT_TRUE(std::equal(actual.pixels(), actual.pixels() + actual.byteSize(), expected.pixels()))
        << c.srcX << "," << c.srcY << " strength " << c.strength;
  }
}

}  // namespace
}  // namespace vex
