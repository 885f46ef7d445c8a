#pragma once

// Golden pictures for tests where a whole screen matters: the test draws a
// scene headless and compares the screen, or a rectangle of it, with a PNG
// kept beside the test. On a difference the failure names how many pixels
// differ and the rectangle holding them, and writes the picture drawn to the
// test's temporary folder to look at.
//
// With VEX_UPDATE_GOLDENS=1 in the environment the comparison writes the
// golden anew instead and passes: regenerate only on purpose, and look at
// the new picture before committing it.

#include "player/graphics/pixel_buffer.h"
#include "player/platform/geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace vex::testing {

// Where two pictures of one size differ, in the first one's coordinates.
struct PixelDifference {
  std::int64_t count = 0;
  Rect bounds;  // empty when count is 0
};

// Compares `area` of `picture` with the whole of `reference`; the area lies
// inside the picture and is as large as the reference.
PixelDifference differenceOf(const PixelBuffer& picture, const Rect& area, const PixelBuffer& reference);

::testing::AssertionResult matchesGolden(const PixelBuffer& screen, const Rect& area,
                                         const std::filesystem::path& golden);
::testing::AssertionResult matchesGolden(const PixelBuffer& screen, const std::filesystem::path& golden);

}  // namespace vex::testing
