#pragma once

// Renders the menu bar's labels: Gothic text, anti-aliased, as coverage.

#include "player/graphics/text/text_renderer.h"
#include "player/platform/menu_bar.h"

#include <string_view>

namespace vex {

class MenuLabelPainter {
 public:
  static constexpr std::int32_t kTextHeight = 12;

  MenuLabelPainter();

  // The label of a Shift-JIS menu text: the '&' that marks the access key
  // is left out.  Empty text, or no font, gives an empty label.
  MenuLabel paint(std::string_view text);
  // The label of a UTF-8 text in any script, laid out by the text engine:
  // a language's own name in the language menu.
  MenuLabel paintUtf8(std::string_view utf8);

 private:
  // White text drawn by `draw` on black, `width` pixels wide, as coverage.
  template <typename Draw>
  MenuLabel labelOf(std::int32_t width, Draw draw);

  TextRenderer renderer_;
  bool hasFont_ = false;
};

}  // namespace vex
