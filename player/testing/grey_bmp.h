#pragma once

// Picture files for tests that give a game folder its pictures.

#include "common/binary_io.h"

#include <cstdint>
#include <vector>

namespace vex::testing {

// A 24-bit BMP file of one grey value, width a multiple of 4.
inline std::vector<std::uint8_t> greyBmp(std::int32_t width, std::int32_t height, std::uint8_t value) {
  const std::uint32_t pixelBytes = std::uint32_t(width * height * 3);
  std::vector<std::uint8_t> file{'B', 'M'};
  appendU32(file, 54 + pixelBytes);
  appendU32(file, 0);
  appendU32(file, 54);
  appendU32(file, 40);
  appendU32(file, std::uint32_t(width));
  appendU32(file, std::uint32_t(height));
  appendU16(file, 1);
  appendU16(file, 24);
  for (int field = 0; field < 6; ++field) appendU32(file, 0);
  file.resize(54 + pixelBytes, value);
  return file;
}

}  // namespace vex::testing
