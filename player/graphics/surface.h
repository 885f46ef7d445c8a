#pragma once

#include "player/graphics/pixel_buffer.h"

namespace vex {

// A pixel buffer that can be drawn on with solid fills and lines and handed
// to the platform for presentation. Drawing is done in software on the
// pixel memory itself, so every change is visible to the pixel operations
// at once. Fills and lines draw on 24-bit surfaces only.
class Surface : public PixelBuffer {
 public:
  // Sets every byte to zero: black, or colour index 0 for a 1-bit surface.
  void clear();

  // solid: fills the rectangle (x, y)-(x + w, y + h) with the colour.
  // Otherwise draws only a frame borderWidth pixels wide inside that
  // rectangle and leaves its inside untouched.
  bool fillRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, Colour colour, std::int32_t borderWidth,
                bool solid);

  // A solid line from (x1, y1) to (x2, y2). A pen one pixel wide leaves out
  // the end point; a wider pen has round ends and covers penWidth pixels
  // across the line.
  bool drawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Colour colour,
                std::int32_t penWidth);

 private:
  void fillSolid(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, Colour colour);
  void plot(std::int32_t x, std::int32_t y, Colour colour);
  void drawThinLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Colour colour);
  void drawWideLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Colour colour,
                    std::int32_t penWidth);
};

}  // namespace vex
