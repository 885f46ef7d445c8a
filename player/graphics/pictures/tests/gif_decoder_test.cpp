// The GIF decoder against SDL2_image's GIF reader, which decoded the player's
// GIF pictures before: on ordinary files both must give the same pixels.

#include "player/platform/sdl_image/gif_decoder.h"

#include "common/binary_io.h"
#include "player/graphics/pixel_buffer.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One image of a GIF file to encode. The index function gives the colour index at a picture
// position, also for interlaced images, and must be set, since encode calls it for each pixel.
struct Frame {
  int left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  std::vector<GifColorType> localColours;  // none: the file's table
  int transparent = -1;                    // a graphic control extension when set
  int (*index)(int x, int y) = nullptr;
};

struct GifLayout {
  int screenWidth = 0, screenHeight = 0;
  std::vector<GifColorType> colours;
  std::vector<Frame> frames;
};

// The write callback for giflib. UserData is the pointer that was passed to EGifOpen, here the
// byte vector; returning less than the full length would count as a failed write.
int writeToBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto& out = *static_cast<Bytes*>(gif->UserData);
  out.insert(out.end(), data, data + length);
  return length;
}

// The file rows of an image, in the order an interlaced file holds them.
std::vector<int> fileRowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  // The four interlace passes as first row and step. A height of 9 gives rows 0, 8, then 4, then
  // 2, 6, then 1, 3, 5, 7.
  for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
    for (int y = first; y < height; y += step) rows.push_back(y);
  return rows;
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using MapPtr = std::unique_ptr<ColorMapObject, MapDeleter>;

// An empty list becomes null, which giflib writes as no colour table. Otherwise the count must be
// a power of two, or giflib makes no map. The map holds its own copy of the colours.
MapPtr mapOf(std::vector<GifColorType> colours) {
  if (colours.empty()) return nullptr;
  return MapPtr(GifMakeMapObject(int(colours.size()), colours.data()));
}

Bytes encode(const GifLayout& layout) {
  Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, writeToBytes, &error);
  // Selects GIF89a, the version that has the graphic control extension used for transparency.
  EGifSetGifVersion(gif, true);
  const MapPtr global = mapOf(layout.colours);
  EGifPutScreenDesc(gif, layout.screenWidth, layout.screenHeight, 8, 0, global.get());
  for (const Frame& frame : layout.frames) {
    if (frame.transparent >= 0) {
      // Bit 0 of the first byte says that a transparent index is present; two bytes of delay and
      // the index follow. The extension applies to the image written after it, so it has to
      // precede the image descriptor.
      const GifByteType control[] = {1, 0, 0, GifByteType(frame.transparent)};
      EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof control, control);
    }
    const MapPtr local = mapOf(frame.localColours);
    EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, local.get());
    std::vector<GifPixelType> line(std::size_t(frame.width));
    // giflib stores lines in the order they are handed over and only marks the image as
    // interlaced, so the rows must be put into file order here.
    for (const int y : fileRowOrder(frame.height, frame.interlaced)) {
      for (int x = 0; x < frame.width; ++x) line[std::size_t(x)] = GifPixelType(frame.index(x, y));
      EGifPutLine(gif, line.data(), frame.width);
    }
  }
  // Closing writes the trailer byte, so the vector is a complete file only after this call.
  EGifCloseFile(gif, &error);
  return out;
}

// SDL2_image's picture of the file, drawn over black as the player drew it.
void decodeBySdl(const Bytes& file, PixelBuffer& picture) {
  // The stream reads straight from the vector without copying it, so the file must outlive the
  // stream.
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
  SDL_Surface* loaded = IMG_LoadGIF_RW(stream);
  SDL_RWclose(stream);
  if (!loaded || !picture.create(loaded->w, loaded->h, 24)) return;
  const int stride = PictureDecoder::strideFor(loaded->w);
  // The surface borrows the picture's pixels: the blit writes directly into them, and freeing the
  // surface leaves them in place.
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels(), loaded->w, loaded->h, 24, stride, SDL_PIXELFORMAT_BGR24);
  // Converts palette indices to 24-bit colours and skips transparent pixels, which keep what the
  // buffer held before.
  SDL_BlitSurface(loaded, nullptr, target, nullptr);
  SDL_FreeSurface(target);
  SDL_FreeSurface(loaded);
  // SDL's rows are top-down; the player's bottom-up.
  for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(picture.pixels() + top * stride, picture.pixels() + (top + 1) * stride,
                     picture.pixels() + bottom * stride);
}

// The decoder's result is not passed on; callers tell a refusal from the state of the picture.
void decodeByPlayer(const Bytes& file, PixelBuffer& picture) {
  SdlPictureDecoder decoder;
  decoder.decode(file, [&](std::int32_t width, std::int32_t height) {
    return picture.create(width, height, 24) ? picture.pixels() : nullptr;
  });
}

// Compares three bytes per pixel, row by row, so padding at the ends of rows plays no part.
bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (!std::equal(a.pixelAddress(0, y), a.pixelAddress(0, y) + a.width() * 3, b.pixelAddress(0, y))) return false;
  return true;
}

// Colour i of `count`: red rising, green falling, blue i.
std::vector<GifColorType> ramp(int count) {
  // The count must be at least 2, because the divisor is count - 1. With 4 colours, colour 1 is
  // red 85, green 170, blue 1.
  std::vector<GifColorType> colours;
  for (int i = 0; i < count; ++i)
    colours.push_back({GifByteType(i * 255 / (count - 1)), GifByteType(255 - i * 255 / (count - 1)), GifByteType(i)});
  return colours;
}

TEST(GifDecoder, GivesSdlImagesPixelsOnOrdinaryFiles) {
  // Gives indices 0 to 3, so it needs a table of four colours; each row is shifted by two against
  // the one above, which exposes misplaced rows.
  const auto stripes = [](int x, int y) { return (x + 2 * y) % 4; };
  // On a 16 x 16 image this uses each index from 0 to 255 exactly once.
  const auto everyIndex = [](int x, int y) { return y * 16 + x; };
  const auto mostlyZero = [](int x, int y) { return x == y ? 1 : 0; };
  const struct {
    const char* what;
    GifLayout layout;
  } cases[] = {
      {"four colours of the file's table", {5, 3, ramp(4), {{0, 0, 5, 3, false, {}, -1, stripes}}}},
      {"all 256 colours", {16, 16, ramp(256), {{0, 0, 16, 16, false, {}, -1, everyIndex}}}},
      {"a table of the image's own over the file's",
       {6, 4, ramp(4), {{0, 0, 6, 4, false, {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {1, 2, 3}}, -1, stripes}}}},
      {"an image smaller than the screen, away from its corner",
       {40, 30, ramp(4), {{9, 7, 5, 6, false, {}, -1, stripes}}}},
      {"a transparent colour", {7, 5, ramp(4), {{0, 0, 7, 5, false, {}, 2, stripes}}}},
      {"transparent colour 0", {7, 5, ramp(2), {{0, 0, 7, 5, false, {}, 0, mostlyZero}}}},
      {"interlaced rows", {9, 21, ramp(4), {{0, 0, 9, 21, true, {}, -1, stripes}}}},
      {"interlaced and transparent", {16, 16, ramp(256), {{0, 0, 16, 16, true, {}, 17, everyIndex}}}},
      {"the first of two frames",
       {5, 5, ramp(4), {{0, 0, 5, 5, false, {}, -1, stripes}, {1, 1, 3, 3, false, {}, 1, mostlyZero}}}},
  };
  for (const auto& c : cases) {
    const Bytes file = encode(c.layout);
    PixelBuffer expected;
    decodeBySdl(file, expected);
    // Without this check, two decoders that both failed would compare as equal empty pictures.
    ASSERT_FALSE(expected.isEmpty()) << c.what;
    PixelBuffer decoded;
    decodeByPlayer(file, decoded);
    EXPECT_EQ(decoded.width(), expected.width()) << c.what;
    EXPECT_TRUE(samePixels(decoded, expected)) << c.what;
  }
}

TEST(GifDecoder, ACutFileKeepsItsDecodedRowsAndShowsColourZeroAfterThem) {
  // Indices that hardly compress, so that half the file holds about half the rows.
  const auto noise = [](int x, int y) { return 1 + (x * 7919 + y * 104729 + x * y * 31) % 255; };
  const Bytes whole = encode({64, 64, ramp(256), {{0, 0, 64, 64, false, {}, -1, noise}}});
  const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2));
  PixelBuffer picture;
  decodeByPlayer(cut, picture);
  ASSERT_EQ(picture.height(), 64);
  const std::uint8_t* top = picture.pixelAddress(0, 0);
  // Byte 2 is red, and in a ramp of 256 colours red equals the index, so the first pixel must show
  // noise(0, 0) = 1.
  EXPECT_EQ(top[2], noise(0, 0)) << "the first row is decoded";
  const std::uint8_t* bottom = picture.pixelAddress(63, 63);
  // Colour 0 of the ramp is pure green. Full green tells it apart from a black pixel that was
  // never filled in.
  EXPECT_EQ(bottom[0], 0) << "the last row shows colour 0";
  EXPECT_EQ(bottom[1], 255);
}

// SDL2_image 2.6.3 freed a wild pointer on these 68 bytes, found by fuzzing
// the picture loader.
TEST(GifDecoder, TheFileThatCrashedSdlImageDecodesOrIsRefused) {
  // An unreadable file becomes an empty vector, which the size check below reports.
  const Bytes file = readWholeFile(std::string(VEX_TEST_DATA_DIR) + "/sdl_image_crash.gif", 1024).value_or(Bytes{});
  ASSERT_EQ(file.size(), 68u);
  PixelBuffer picture;
  decodeByPlayer(file, picture);
  // A refusal passes too; the width is checked only when the decoder made a picture.
  if (!picture.isEmpty()) {
    EXPECT_EQ(picture.width(), 0x3938);
  }
}

}  // namespace
}  // namespace vex
