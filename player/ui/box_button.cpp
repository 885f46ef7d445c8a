/*
 * Prepares a button's label in two colours over the picture it covers, so that a later change of
 * highlight is a mere copy of a finished image. The screen must already show that picture when
 * make runs, and the other methods rely on the area that make sets.
 */
#include "player/ui/box_button.h"

#include "player/graphics/surface.h"
#include "player/graphics/text_renderer.h"

namespace vex {
namespace {

// The label drawn over the picture under the button, copied into `image`.
void drawLabel(const Surface& screen, TextRenderer& font, std::string_view label, const Rect& area, Surface& canvas,
               PixelBuffer& image) {
  // Fetched again for each label, since both share one canvas and the second would otherwise land
  // on top of the first.
  screen.copyRect(canvas, area.x, area.y, area.width, area.height, 0, 0);
  font.drawText(canvas, label, 0, 0);
  if (image.create(area.width, area.height, 24)) canvas.copyTo(image);
}

}  // namespace

void BoxButton::make(Surface& screen, TextRenderer& font, std::string_view label, std::int32_t x, std::int32_t y) {
  area_ = {x, y, font.measureText(label), font.height};
  highlighted_ = false;
  Surface canvas;
  if (!canvas.create(area_.width, area_.height, 24)) return;
  drawLabel(screen, font, label, area_, canvas, normalImage_);
  // The font belongs to the caller, so its colour is put back after the dim label.
  const Colour textColour = font.textColour;
  font.textColour = kDimColour;
  drawLabel(screen, font, label, area_, canvas, dimImage_);
  font.textColour = textColour;
  // Drawn last, or the label would become part of the background taken for the images.
  dimImage_.copyRect(screen, 0, 0, area_.width, area_.height, x, y);
}

void BoxButton::release() {
  normalImage_.release();
  dimImage_.release();
  area_ = {};
  highlighted_ = false;
}

bool BoxButton::contains(std::int32_t x, std::int32_t y) const {
  return x > area_.x && x < area_.right() && y > area_.y && y < area_.bottom();
}

bool BoxButton::setHighlighted(bool on, PixelBuffer& screen) {
  if (highlighted_ == on) return false;
  highlighted_ = on;
  const PixelBuffer& image = on ? normalImage_ : dimImage_;
  image.copyRect(screen, 0, 0, area_.width, area_.height, area_.x, area_.y);
  return true;
}

}  // namespace vex
