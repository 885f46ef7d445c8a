#pragma once

// The main window as far as the engine draws into it.

#include "player/platform/geometry.h"

#include <cstdint>
#include <string_view>

namespace vex {

// A 24-bit picture in the bottom-up bitmap layout: pixels points at the first
// byte in memory, which is the bottom row; rows are `stride` bytes apart and
// hold blue, green, red per pixel.
struct FrameView {
  const std::uint8_t* pixels = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t stride = 0;
};

class Window {
 public:
  virtual ~Window() = default;

  // Shows the rectangle `area` of `frame` at the same place in the window.
  // The backend copies the pixels before it returns and must not wait for the
  // display's refresh.  The area is clipped to the frame.
  virtual void present(const FrameView& frame, const Rect& area) = 0;
  // Sets the caption; the text is Shift-JIS.
  virtual void setTitle(std::string_view shiftJisTitle) = 0;
  // Sets the caption from UTF-8: a translated title.
  virtual void setUtf8Title(std::string_view utf8Title) = 0;
  // The window's outer rectangle (frame included) in client coordinates.
  virtual Rect bounds() const = 0;
};

}  // namespace vex
