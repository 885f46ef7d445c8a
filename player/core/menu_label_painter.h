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

 private:
  TextRenderer renderer_;
  bool hasFont_ = false;
};

}  // namespace vex
