#pragma once

// Where the parts of a message box go on the screen, from the measured
// title and text: the box is centred, at least 16 text heights wide, with
// the title bar on top, the text block centred under it and one row of
// buttons below the text.

#include "player/platform/geometry.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vex {

class TextRenderer;

struct MessageBoxLayout {
  static constexpr int kMaxButtons = 2;

  // Lays out `text` in textFont (wrapped at screen width - 8 text heights)
  // and `title` in titleFont for a box of buttonCount buttons (1 or 2), the
  // widest of them buttonWidth pixels. Buttons up to 3 text heights wide
  // (two full-width characters and a space) stand where the original puts
  // them; wider ones, as translations make them, are centred a text height
  // apart and the box grows to hold them.
  static MessageBoxLayout compute(const TextRenderer& titleFont, const TextRenderer& textFont, std::string_view text,
                                  std::string_view title, int buttonCount, std::int32_t buttonWidth,
                                  std::int32_t screenWidth, std::int32_t screenHeight);

  Rect box;
  std::int32_t titleBarHeight = 0;
  // The measured text block, and the width its lines were wrapped at.
  Rect text;
  std::int32_t wrapWidth = 0;
  // Left ends of the buttons on the button row at buttonY.
  std::array<std::int32_t, kMaxButtons> buttonX{};
  std::int32_t buttonY = 0;
};

}  // namespace vex
