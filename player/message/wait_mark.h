#pragma once

#include "player/graphics/pixel_buffer.h"
#include "player/platform/geometry.h"

#include <array>

namespace vex {

class Surface;
struct TextStyle;

// The blinking "▼" that waits for a click after a message: eight pictures
// of one character cell, the mark over the picture at falling strength
// (frames 0 to 6) and the bare picture (frame 7), shown one after another
// back and forth: 1, 2, ..., 7, 6, ..., 0, 1, ...
class WaitMark {
 public:
  static constexpr int kFrameCount = 8;
  static constexpr int kBareFrame = kFrameCount - 1;
  static constexpr int kFirstFrame = 1;

  // Where the mark goes for a text cursor: at the cursor, or at the start of
  // the next line when the line has no room left, cut at the limits.
  static Rect cellFor(const TextStyle& style, std::int32_t cursorX, std::int32_t cursorY, std::int32_t lineStartX,
                      std::int32_t rightLimit, std::int32_t bottomLimit);

  // Makes the frames from the picture under `cell` on the screen, the mark
  // drawn in `style`. An empty cell leaves no mark.
  void build(const Surface& screen, const Rect& cell, const TextStyle& style);
  void release();
  bool exists() const { return !cell_.isEmpty(); }
  const Rect& cell() const { return cell_; }
  int currentFrame() const { return frame_; }
  const PixelBuffer& frame(int index) const { return frames_[index]; }

  // Puts the current frame on the screen and moves to the next one.
  void showNextFrame(PixelBuffer& screen);
  // Puts the bare picture back.
  void showBare(PixelBuffer& screen) const;

 private:
  void put(int index, PixelBuffer& screen) const;

  std::array<PixelBuffer, kFrameCount> frames_;
  Rect cell_;
  int frame_ = kFirstFrame;
  int step_ = 1;
};

}  // namespace vex
