/*
 * Compares a rectangle of a drawn screen with a stored PNG, pixel by pixel and without tolerance.
 * The rectangle is first cut out as a picture of its own, which is what gets written as the golden
 * or kept for viewing after a failure. The comparison itself reads the screen, so that reported
 * positions are screen coordinates.
 */
#include "player/testing/golden_screen.h"

#include "player/testing/screen_png.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vex::testing {
namespace {

// Unset, empty and "0" mean compare; any other value, even "false", means write.
bool updatingGoldens() {
  const char* update = std::getenv("VEX_UPDATE_GOLDENS");
  return update && *update && std::string_view(update) != "0";
}

// A copy of the area alone, as the golden stores it; false unless the area
// lies inside the screen.
bool cut(const PixelBuffer& screen, const Rect& area, PixelBuffer& picture) {
  // right() and bottom() lie one past the last pixel, so an area reaching exactly to the screen's
  // edge is accepted.
  if (area.isEmpty() || area.x < 0 || area.y < 0 || area.right() > screen.width() || area.bottom() > screen.height()) {
    return false;
  }
  if (!picture.create(area.width, area.height, 24)) return false;
  screen.copyRect(picture, area.x, area.y, area.width, area.height, 0, 0);
  return true;
}

std::string describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
         std::to_string(r.height);
}

// Writes what the test drew where a person can look at it.
std::string keepActual(const PixelBuffer& picture, const std::filesystem::path& golden) {
  // Named after the golden without its folder and extension: title.png gives title-actual.png.
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / (golden.stem().string() + "-actual.png");
  // If saving fails the note is left out, and the comparison's own failure is still reported.
  return savePng(picture, path) ? "; the picture drawn is " + path.string() : "";
}

::testing::AssertionResult writeGolden(const PixelBuffer& picture, const std::filesystem::path& golden) {
  // A folder that cannot be made shows up as the savePng error below.
  std::error_code ignored;
  std::filesystem::create_directories(golden.parent_path(), ignored);
  std::string error;
  if (!savePng(picture, golden, &error)) {
    return ::testing::AssertionFailure() << "cannot write the golden " << golden << ": " << error;
  }
  std::printf("wrote the golden %s\n", golden.c_str());
  return ::testing::AssertionSuccess();
}

}  // namespace

PixelDifference differenceOf(const PixelBuffer& picture, const Rect& area, const PixelBuffer& reference) {
  PixelDifference difference;
  // The bounds start inside out, so the first differing pixel sets all four. For an area at (10,
  // 20) of 4 x 4 they start as left 14, top 24, right 10, bottom 20; a single difference at (12,
  // 21) turns them into 12, 21, 13, 22, which is a rectangle of 1 x 1.
  std::int32_t left = area.right(), top = area.bottom(), right = area.x, bottom = area.y;
  for (std::int32_t y = 0; y < area.height; ++y) {
    for (std::int32_t x = 0; x < area.width; ++x) {
      if (std::memcmp(picture.pixelAddress(area.x + x, area.y + y), reference.pixelAddress(x, y), 3) == 0) continue;
      ++difference.count;
      left = std::min(left, area.x + x);
      top = std::min(top, area.y + y);
      right = std::max(right, area.x + x + 1);
      bottom = std::max(bottom, area.y + y + 1);
    }
  }
  // Without a difference the inverted bounds would give negative sizes, so the default rectangle
  // is kept.
  if (difference.count > 0) difference.bounds = {left, top, right - left, bottom - top};
  return difference;
}

::testing::AssertionResult matchesGolden(const PixelBuffer& screen, const Rect& area,
                                         const std::filesystem::path& golden) {
  PixelBuffer actual;
  // Checked before the update branch, so a wrong area never writes a golden.
  if (!cut(screen, area, actual)) {
    return ::testing::AssertionFailure() << "the area " << describe(area) << " is not inside the screen";
  }
  if (updatingGoldens()) return writeGolden(actual, golden);
  PixelBuffer expected;
  if (!loadPng(golden, expected)) {
    return ::testing::AssertionFailure() << "no golden " << golden << " (VEX_UPDATE_GOLDENS=1 writes it)"
                                         << keepActual(actual, golden);
  }
  // Must come before differenceOf, which reads the reference at each position of the area.
  if (expected.width() != area.width || expected.height() != area.height) {
    return ::testing::AssertionFailure() << "the golden " << golden << " is " << expected.width() << " x "
                                         << expected.height() << ", the area " << describe(area)
                                         << keepActual(actual, golden);
  }
  const PixelDifference difference = differenceOf(screen, area, expected);
  if (difference.count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << difference.count
                                       << (difference.count == 1 ? " pixel differs" : " pixels differ")
                                       << " from the golden " << golden << " within " << describe(difference.bounds)
                                       << keepActual(actual, golden);
}

::testing::AssertionResult matchesGolden(const PixelBuffer& screen, const std::filesystem::path& golden) {
  return matchesGolden(screen, {0, 0, screen.width(), screen.height()}, golden);
}

}  // namespace vex::testing
