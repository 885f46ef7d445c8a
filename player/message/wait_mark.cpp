/*
 * Works out the cell for the waiting mark, prepares the eight pictures of its blinking and copies
 * them to the screen one at a time. The pictures are built once from what lies under the cell, so
 * they must be built again when that changes. A mark exists only while its cell is not empty, and
 * showing does nothing without one.
 */
#include "player/message/wait_mark.h"

#include "common/sjis.h"
#include "player/graphics/surface.h"
#include "player/graphics/text/text_renderer.h"

#include <algorithm>

namespace vex {
namespace {

// Strength of the mark in frame k, out of 256.
constexpr std::int32_t markStrength(int frame) { return 256 - 36 * frame; }

}  // namespace

Rect WaitMark::cellFor(const TextStyle& style, std::int32_t cursorX, std::int32_t cursorY, std::int32_t lineStartX,
                       std::int32_t rightLimit, std::int32_t bottomLimit) {
  const std::int32_t size = style.height;
  // With a right limit of 600, size 24 and spacing 8, a cursor at 570 needs 602 and wraps, while
  // one at 568 stays.
  if (rightLimit < cursorX + style.lineSpacing + size) {
    cursorX = lineStartX;
    cursorY += size + style.lineSpacing;
  }
  Rect cell{cursorX, cursorY, std::min(size, rightLimit - cursorX), std::min(size, bottomLimit - cursorY)};
  if (cell.isEmpty()) return {};
  return cell;
}

void WaitMark::build(const Surface& screen, const Rect& cell, const TextStyle& style) {
  static const Cp932Text kMark{"▼"};
  release();
  if (cell.isEmpty()) return;

  Surface bare;
  Surface marked;
  if (!bare.create(cell.width, cell.height, 24) || !marked.create(cell.width, cell.height, 24)) return;
  screen.copyRect(bare, cell.x, cell.y, cell.width, cell.height, 0, 0);
  bare.copyTo(marked);
  TextRenderer pen;
  static_cast<TextStyle&>(pen) = style;
  // The mark fills its cell exactly: no spacing or line-breaking rule may
  // push it out.
  pen.charSpacing = 0;
  pen.kinsoku = 0;
  pen.drawText(marked, kMark, 0, 0);

  for (int k = 0; k < kFrameCount; ++k) {
    if (!frames_[k].create(cell.width, cell.height, 24)) {
      release();
      return;
    }
    bare.copyTo(frames_[k]);
    if (k != kBareFrame) marked.blendRect(frames_[k], 0, 0, cell.width, cell.height, 0, 0, markStrength(k) - 1);
  }
  // Set last, so that exists() turns true only once all frames are made.
  cell_ = cell;
}

void WaitMark::release() {
  for (PixelBuffer& frame : frames_) frame.release();
  cell_ = {};
  frame_ = kFirstFrame;
  step_ = 1;
}

void WaitMark::showNextFrame(PixelBuffer& screen) {
  if (!exists()) return;
  put(frame_, screen);
  frame_ += step_;
  // Turning round at both ends keeps the index within 0 to 7.
  if (frame_ == kBareFrame || frame_ == 0) step_ = -step_;
}

void WaitMark::showBare(PixelBuffer& screen) const {
  if (exists()) put(kBareFrame, screen);
}

void WaitMark::put(int index, PixelBuffer& screen) const {
  frames_[index].copyRect(screen, 0, 0, cell_.width, cell_.height, cell_.x, cell_.y);
}

}  // namespace vex
