#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace vex {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr loadFromMemory(std::span<const std::uint8_t> encoded) {
  if (encoded.empty() || encoded.size() > std::size_t(INT32_MAX)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), int(encoded.size()));
  if (!stream) return nullptr;
  return SurfacePtr(IMG_Load_RW(stream, 1));
}

// Draws the picture onto black, which also resolves palettes, colour keys
// and alpha into plain blue, green, red bytes.
SurfacePtr toBgr(SDL_Surface* source) {
  SurfacePtr converted(SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 24, SDL_PIXELFORMAT_BGR24));
  if (!converted) return nullptr;
  SDL_FillRect(converted.get(), nullptr, 0);
  if (SDL_BlitSurface(source, nullptr, converted.get(), nullptr) != 0) return nullptr;
  return converted;
}

void copyRowsBottomUp(SDL_Surface* source, DecodedPicture& picture) {
  const std::size_t rowBytes = std::size_t(picture.width) * 3;
  const auto* rows = static_cast<const std::uint8_t*>(source->pixels);
  for (std::int32_t y = 0; y < picture.height; ++y) {
    std::uint8_t* destination = picture.pixels.data() + std::size_t(picture.height - 1 - y) * picture.stride;
    std::memcpy(destination, rows + std::size_t(y) * source->pitch, rowBytes);
  }
}

}  // namespace

bool SdlPictureDecoder::decode(std::span<const std::uint8_t> encoded, DecodedPicture& picture) {
  picture = {};
  SurfacePtr loaded = loadFromMemory(encoded);
  if (!loaded) return false;
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > maxDimension || loaded->h > maxDimension) return false;
  SurfacePtr converted = toBgr(loaded.get());
  if (!converted || SDL_LockSurface(converted.get()) != 0) return false;
  picture.width = converted->w;
  picture.height = converted->h;
  picture.stride = ((picture.width * 24 + 31) / 32) * 4;
  picture.pixels.assign(std::size_t(picture.stride) * std::size_t(picture.height), 0);
  copyRowsBottomUp(converted.get(), picture);
  SDL_UnlockSurface(converted.get());
  return true;
}

}  // namespace vex
