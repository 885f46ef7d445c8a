/*
 * Works out a message box's coordinates in one pass, without drawing: the measured text, title and
 * buttons fix the box size, the size fixes its centred position, and the text and button row are
 * then placed down from its top edge.
 */
#include "player/ui/message_box_layout.h"

#include "player/graphics/text/text_renderer.h"
#include "player/widgets/label_text.h"

#include <algorithm>

namespace vex {

MessageBoxLayout MessageBoxLayout::compute(const TextRenderer& titleFont, const TextRenderer& textFont,
                                           std::string_view text, std::string_view title, int buttonCount,
                                           std::int32_t buttonWidth, std::int32_t screenWidth,
                                           std::int32_t screenHeight) {
  const std::int32_t f = textFont.height;
  const std::int32_t t = titleFont.height;
  const std::int32_t wrapWidth = screenWidth - 8 * f;
  const TextSize textSize = labelBlock(textFont, text, wrapWidth);
  const std::int32_t titleWidth = std::min(labelWidth(titleFont, title), wrapWidth);

  MessageBoxLayout layout;
  const bool wideButtons = buttonWidth > 3 * f;
  const std::int32_t buttonRow = buttonCount == 1 ? buttonWidth : 2 * buttonWidth + f;
  layout.box.width = std::max({textSize.width + 4 * f, titleWidth, 16 * f, wideButtons ? buttonRow + 4 * f : 0});
  // Besides the title bar and text, five text heights: one above the text, one below it, one for
  // the buttons and two under them.
  layout.box.height = textSize.height + 5 * f + t;
  layout.box.x = (screenWidth - layout.box.width) / 2;
  layout.box.y = (screenHeight - layout.box.height) / 2;
  layout.titleBarHeight = t;
  layout.text = {(screenWidth - textSize.width) / 2, layout.box.y + f + t, textSize.width, textSize.height};
  layout.wrapWidth = wrapWidth;
  layout.buttonY = layout.box.y + 2 * f + t + textSize.height;
  if (wideButtons) {
    const std::int32_t left = (screenWidth - buttonRow) / 2;
    layout.buttonX = {left, left + buttonWidth + f};
  } else if (buttonCount == 1) {
    layout.buttonX = {(screenWidth - 3 * f) / 2, 0};
  } else {
    // Symmetric for buttons 3 f wide: with f = 20 on a 640-pixel screen they start at 200 and 380,
    // leaving 200 pixels on either side.
    layout.buttonX = {(screenWidth - 12 * f) / 2, (screenWidth + 6 * f) / 2};
  }
  return layout;
}

}  // namespace vex
