#pragma once

// A window that keeps what it was shown: the picture it holds now, every
// presented rectangle (with a copy of its pixels unless switched off) and
// the caption.

#include "player/platform/window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vex {

class HeadlessWindow final : public Window {
 public:
  // One present: the area after clipping and, when kept, its pixels in
  // top-down rows of width × 3 bytes, blue, green, red.
  struct Presented {
    Rect area;
    std::vector<std::uint8_t> pixels;
  };

  explicit HeadlessWindow(std::int32_t width = 640, std::int32_t height = 480);

  void present(const FrameView& frame, const Rect& area) override;
  void setTitle(std::string_view shiftJisTitle) override {
    title_ = shiftJisTitle;
    utf8Title_.clear();
  }
  void setUtf8Title(std::string_view utf8Title) override {
    title_.clear();
    utf8Title_ = utf8Title;
  }
  Rect bounds() const override { return {0, 0, width_, height_}; }

  const std::string& title() const { return title_; }
  // The UTF-8 caption a translation set, "" after a Shift-JIS one.
  const std::string& utf8Title() const { return utf8Title_; }
  const std::vector<Presented>& presented() const { return presented_; }
  void clearPresented() { presented_.clear(); }
  // Long runs can drop the pixel copies and keep only the areas.
  void setKeepPixels(bool keep) { keepPixels_ = keep; }
  // A run that looks at no picture can leave the window's picture as it
  // is: presents then copy nothing, and pixel() shows what was there.
  void setKeepPicture(bool keep) { keepPicture_ = keep; }

  // The window's picture: the colour at (x, y), red in the low byte.
  std::uint32_t pixel(std::int32_t x, std::int32_t y) const;

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<std::uint8_t> screen_;  // top-down rows of width_ × 3 bytes
  std::vector<Presented> presented_;
  std::string title_;
  std::string utf8Title_;
  bool keepPixels_ = true;
  bool keepPicture_ = true;
};

}  // namespace vex
