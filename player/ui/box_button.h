#pragma once

// One button of the message box: its label pre-drawn over the picture it
// covers, in white (highlighted) and in grey (not highlighted).

#include "player/graphics/pixel_buffer.h"
#include "player/platform/geometry.h"

#include <cstdint>
#include <string_view>

namespace vex {

class Surface;
class TextRenderer;

class BoxButton {
 public:
  static constexpr std::uint32_t kDimColour = 0xA0A0A0;

  // Makes both images from the screen at (x, y), sized by the label's width
  // and the font's height, and puts the grey one on the screen. The font's
  // text colour draws the highlighted label.
  void make(Surface& screen, TextRenderer& font, std::string_view label, std::int32_t x, std::int32_t y);
  void release();

  // Inside with no edge counted: a pointer on the border is outside.
  bool contains(std::int32_t x, std::int32_t y) const;
  // Puts the matching image on the screen; false, drawing nothing, if the
  // button was already in that state. The caller presents area().
  bool setHighlighted(bool on, PixelBuffer& screen);
  bool highlighted() const { return highlighted_; }
  const Rect& area() const { return area_; }

 private:
  PixelBuffer normalImage_;
  PixelBuffer dimImage_;
  Rect area_;
  bool highlighted_ = false;
};

}  // namespace vex
