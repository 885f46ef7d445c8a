#include "authoring/play/shot_writer.h"

#include "common/binary_io.h"
#include "player/platform/headless/headless_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// More than a PNG of the picture can take: its raw rows with their filter
// bytes, what deflate adds to incompressible data, and the chunks around.
std::size_t largestPngSize(const Rect& bounds) {
  const std::size_t raw = std::size_t(bounds.height) * (std::size_t(bounds.width) * 3 + 1);
  return raw + raw / 100 + 64 * 1024;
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
  // Encoded in memory and written through a temporary file renamed over
  // the name, so that a link of that name is replaced, not followed.
  std::vector<std::uint8_t> png(largestPngSize(bounds));
  SDL_RWops* memory = SDL_RWFromMem(png.data(), int(png.size()));
  if (!memory || IMG_SavePNG_RW(image.get(), memory, 0) != 0) {
    if (memory) SDL_RWclose(memory);
    return false;
  }
  png.resize(std::size_t(SDL_RWtell(memory)));
  SDL_RWclose(memory);
  return writeFileAtomically(path, png);
}

std::optional<std::filesystem::path> ShotWriter::write(const HeadlessWindow& window, std::string_view kind) {
  const std::filesystem::path path = folder_ / shotName(++taken_, kind);
  if (!writeWindowPng(window, path)) return std::nullopt;
  return path.filename();
}

}  // namespace vex
