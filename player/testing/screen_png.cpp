/*
 * Moves 24-bit pictures between a PixelBuffer and PNG files by way of an SDL surface that has the
 * buffer's byte order, so that both directions are plain row copies. Each surface belongs to a
 * smart pointer, so the early returns free it as well.
 */
#include "player/testing/screen_png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace vex::testing {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlPicture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL's BGR24 keeps the bytes in the buffer's order: blue, green, red.
constexpr std::uint32_t kBufferFormat = SDL_PIXELFORMAT_BGR24;

}  // namespace

bool savePng(const PixelBuffer& picture, const std::filesystem::path& path, std::string* error) {
  const SdlPicture image(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 24, kBufferFormat));
  if (image) {
    for (int y = 0; y < picture.height(); ++y) {
      // Copied row by row because SDL may pad its rows: a width of 5 needs 15 bytes of pixels,
      // while the pitch can be 16.
      std::memcpy(static_cast<std::uint8_t*>(image->pixels) + y * image->pitch, picture.pixelAddress(0, y),
                  std::size_t(picture.width()) * 3);
    }
    if (IMG_SavePNG(image.get(), path.c_str()) == 0) return true;
  }
  // IMG_GetError reads SDL's own error text, so one line serves both a surface that could not be
  // made and a failed write.
  if (error) *error = IMG_GetError();
  return false;
}

bool loadPng(const std::filesystem::path& path, PixelBuffer& picture) {
  const SdlPicture loaded(IMG_Load(path.c_str()));
  if (!loaded) return false;
  // The file may hold a palette or an alpha channel; the copy below needs exactly three bytes per
  // pixel.
  const SdlPicture image(SDL_ConvertSurfaceFormat(loaded.get(), kBufferFormat, 0));
  if (!image || !picture.create(image->w, image->h, 24)) return false;
  for (int y = 0; y < image->h; ++y) {
    std::memcpy(picture.pixelAddress(0, y), static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch,
                std::size_t(image->w) * 3);
  }
  return true;
}

void saveScreenPng(const PixelBuffer& screen, const std::string& name) {
  const char* folder = std::getenv("VEX_SCENE_SHOTS_DIR");
  if (!folder) return;
  std::string error;
  EXPECT_TRUE(savePng(screen, std::filesystem::path(folder) / (name + ".png"), &error)) << error;
}

}  // namespace vex::testing
