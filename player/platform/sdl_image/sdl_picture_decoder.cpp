/*
 * Turns an encoded picture into 24-bit rows in memory that the caller's allocator supplies. decode
 * refuses a bad size before any decoder runs; a GIF then goes straight into the allocated pixels,
 * while the other formats become an SDL surface first, which is blitted into them. On the surface
 * path the allocator is called last, so a file that fails to load asks for no picture memory.
 */
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include "player/platform/sdl_image/gif_decoder.h"
#include "player/platform/sdl_image/picture_header.h"
#include "player/platform/sdl_image/sdl_image_library.h"
#include "player/platform/sdl_image/zero_padded_stream.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace vex {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool isWithinLimit(std::int64_t side) { return side >= 1 && side <= PictureDecoder::maxDimension; }

SDL_Surface* loadAs(const SdlImageLibrary& image, PictureFormat format, SDL_RWops* stream) {
  switch (format) {
    case PictureFormat::Bmp:
      return image.LoadBMP_RW(stream);
    case PictureFormat::Gif:  // giflib's, see decode
      break;
    case PictureFormat::Jpeg:
      return image.LoadJPG_RW(stream);
    case PictureFormat::Png:
      return image.LoadPNG_RW(stream);
    case PictureFormat::Tga:
      return image.LoadTGA_RW(stream);
  }
  return nullptr;
}

SurfacePtr loadFromMemory(PictureFormat format, std::span<const std::uint8_t> encoded) {
  const SdlImageLibrary* image = SdlImageLibrary::load();
  if (!image) return nullptr;
  // Lives only for this call: the loaders read all they need before they return, and the surface
  // keeps no link to the stream.
  const ZeroPaddedStream stream(encoded);
  if (!stream.get()) return nullptr;
  return SurfacePtr(loadAs(*image, format, stream.get()));
}

// Draws the picture onto the black memory, which also resolves palettes,
// colour keys and alpha into plain blue, green, red bytes, then turns the
// rows bottom-up.
bool drawBottomUp(SDL_Surface* source, std::uint8_t* pixels) {
  const std::int32_t stride = PictureDecoder::strideFor(source->w);
  // This surface borrows pixels, so freeing it leaves the picture in place.
  SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, source->w, source->h, 24, stride, SDL_PIXELFORMAT_BGR24));
  if (!target || SDL_BlitSurface(source, nullptr, target.get(), nullptr) != 0) return false;
  // Swaps rows from the outside in: with 5 rows, 0 and 4 change places, then 1 and 3, and row 2
  // stays.
  for (std::int32_t top = 0, bottom = source->h - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* upper = pixels + std::size_t(top) * stride;
    std::swap_ranges(upper, upper + stride, pixels + std::size_t(bottom) * stride);
  }
  return true;
}

}  // namespace

bool SdlPictureDecoder::decode(std::span<const std::uint8_t> encoded, const PixelAllocator& allocate) {
  const auto header = readPictureHeader(encoded);
  if (!header || !isWithinLimit(header->width) || !isWithinLimit(header->height)) return false;
  if (header->format == PictureFormat::Gif) {
    std::uint8_t* pixels = allocate(std::int32_t(header->width), std::int32_t(header->height));
    return pixels && decodeGif(encoded, std::int32_t(header->width), std::int32_t(header->height), pixels);
  }
  SurfacePtr loaded = loadFromMemory(header->format, encoded);
  // Only the header's size was held against the limit, so a surface of another size must not reach
  // the allocator.
  if (!loaded || loaded->w != header->width || loaded->h != header->height) return false;
  std::uint8_t* pixels = allocate(loaded->w, loaded->h);
  return pixels && drawBottomUp(loaded.get(), pixels);
}

}  // namespace vex
