/*
 * Copies the visible part of each presented frame into a screen buffer and logs the present as a
 * record. Frames arrive bottom-up with their own stride, while screen and record hold unpadded
 * top-down rows, so the copy reverses the row order. Single pixels are read back from the same
 * buffer, which starts zero-filled.
 */
#include "player/platform/headless/headless_window.h"

#include <algorithm>
#include <cstring>

namespace vex {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
  const std::int32_t left = std::max(a.x, b.x);
  const std::int32_t top = std::max(a.y, b.y);
  const std::int32_t right = std::min(a.right(), b.right());
  const std::int32_t bottom = std::min(a.bottom(), b.bottom());
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace

HeadlessWindow::HeadlessWindow(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), screen_(std::size_t(width) * std::size_t(height) * 3) {}

void HeadlessWindow::present(const FrameView& frame, const Rect& area) {
  // The area's coordinates serve both frame and window, so it is clipped to each: {1, 1, 10, 10}
  // with a 4 × 3 frame and a 3 × 3 window becomes {1, 1, 2, 2}.
  const Rect clipped = intersect(intersect(area, {0, 0, frame.width, frame.height}), bounds());
  Presented record{clipped, {}};
  if (!keepPicture_ && !keepPixels_) {
    presented_.push_back(std::move(record));
    return;
  }
  const std::size_t rowBytes = std::size_t(clipped.width) * 3;
  for (std::int32_t y = clipped.y; y < clipped.bottom(); ++y) {
    // Row 0 is the last in memory: with height 3, y = 0 reads at 2 * stride.
    const std::uint8_t* source =
        frame.pixels + std::ptrdiff_t(frame.height - 1 - y) * frame.stride + std::ptrdiff_t(clipped.x) * 3;
    std::memcpy(&screen_[(std::size_t(y) * std::size_t(width_) + std::size_t(clipped.x)) * 3], source, rowBytes);
    if (keepPixels_) record.pixels.insert(record.pixels.end(), source, source + rowBytes);
  }
  presented_.push_back(std::move(record));
}

std::uint32_t HeadlessWindow::pixel(std::int32_t x, std::int32_t y) const {
  // Outside the window the result is 0, the same as black.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* bgr = &screen_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3];
  return std::uint32_t(bgr[2]) | std::uint32_t(bgr[1]) << 8 | std::uint32_t(bgr[0]) << 16;
}

}  // namespace vex
