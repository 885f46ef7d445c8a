#include "authoring/play/shot_writer.h"

#include "player/platform/headless/headless_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace vex {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::string shotName(int number, std::string_view kind) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04d-", number);
  return std::string(prefix).append(kind).append(".png");
}

}  // namespace

bool writeWindowPng(const HeadlessWindow& window, const std::filesystem::path& path) {
  const Rect bounds = window.bounds();
  std::unique_ptr<SDL_Surface, SurfaceDeleter> image(
      SDL_CreateRGBSurfaceWithFormat(0, bounds.width, bounds.height, 24, SDL_PIXELFORMAT_BGR24));
  if (!image) return false;
  for (std::int32_t y = 0; y < bounds.height; ++y) {
    auto* row = static_cast<std::uint8_t*>(image->pixels) + std::ptrdiff_t(y) * image->pitch;
    for (std::int32_t x = 0; x < bounds.width; ++x, row += 3) {
      const std::uint32_t colour = window.pixel(x, y);  // red in the low byte
      row[0] = std::uint8_t(colour >> 16);
      row[1] = std::uint8_t(colour >> 8);
      row[2] = std::uint8_t(colour);
    }
  }
  return IMG_SavePNG(image.get(), path.c_str()) == 0;
}

std::optional<std::filesystem::path> ShotWriter::write(const HeadlessWindow& window, std::string_view kind) {
  const std::filesystem::path path = folder_ / shotName(++taken_, kind);
  if (!writeWindowPng(window, path)) return std::nullopt;
  return path.filename();
}

}  // namespace vex
