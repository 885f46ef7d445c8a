#pragma once

// Writes a 24-bit picture as a PNG so that a person can look at what a test
// drew. Tests call it only when VEX_SCENE_SHOTS_DIR names a folder.

#include "player/graphics/pixel_buffer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace vex::testing {

inline void saveScreenPng(const PixelBuffer& screen, const std::string& name) {
  const char* folder = std::getenv("VEX_SCENE_SHOTS_DIR");
  if (!folder) return;
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, screen.width(), screen.height(), 24, SDL_PIXELFORMAT_BGR24);
  ASSERT_NE(image, nullptr);
  for (int y = 0; y < screen.height(); ++y) {
    std::memcpy(static_cast<std::uint8_t*>(image->pixels) + y * image->pitch, screen.pixelAddress(0, y),
                std::size_t(screen.width()) * 3);
  }
  const std::string path = std::string(folder) + "/" + name + ".png";
  EXPECT_EQ(IMG_SavePNG(image, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(image);
}

// The colour at (x, y), red in the low byte.
inline std::uint32_t colourAt(const PixelBuffer& buffer, std::int32_t x, std::int32_t y) {
  const std::uint8_t* pixel = buffer.pixelAddress(x, y);
  return std::uint32_t(pixel[2]) | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[0]) << 16;
}

// Fills a 24-bit buffer with one colour.
inline void fill(PixelBuffer& buffer, std::uint32_t colour) {
  buffer.tintRect(0, 0, buffer.width(), buffer.height(), colour, 255);
}

}  // namespace vex::testing
