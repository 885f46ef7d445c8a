/*
 * Builds a row's pictures from screen pixels and copies the one its state calls for back to the
 * screen. The area has to be set first, since capture takes both the position and the picture size
 * from it. The paint functions then start from a copy of another slot, usually the captured one,
 * and draw text over it. After that, draw and erase are single copies that need no font.
 */
#include "player/widgets/row.h"

#include "player/graphics/text/text_layout_painter.h"
#include "player/graphics/text/text_renderer.h"
#include "player/widgets/label_text.h"

namespace vex {
namespace {

void put(const PixelBuffer& image, const Rect& area, PixelBuffer& screen) {
  image.copyRect(screen, 0, 0, area.width, area.height, area.x, area.y);
}

}  // namespace

const Surface& Row::shownImage() const {
  if (!enabled) return image(RowImage::Disabled);
  return image(hovered ? RowImage::Highlighted : RowImage::Normal);
}

// For a row at x 10 with width 30, Included accepts 10 to 40 and Excluded 11 to 39, so neither
// span equals the width in pixels.
bool Row::contains(std::int32_t x, std::int32_t y, RowEdges edges) const {
  if (edges == RowEdges::Included) {
    return x >= area.x && x <= area.right() && y >= area.y && y <= area.bottom();
  }
  return x > area.x && x < area.right() && y > area.y && y < area.bottom();
}

void Row::capture(RowImage slot, const PixelBuffer& screen) {
  Surface& picture = image(slot);
  if (!picture.create(area.width, area.height, 24)) return;
  screen.copyRect(picture, area.x, area.y, area.width, area.height, 0, 0);
}

void Row::paintLabel(RowImage slot, RowImage from, TextRenderer& font, std::string_view label, Colour colour,
                     Point at) {
  // With slot and from the same, the label is added to what the slot already shows.
  if (slot != from) copyImage(slot, from);
  Surface& picture = image(slot);
  // copyImage leaves the slot empty when the source is empty or the picture cannot be created, and
  // there is then nothing to draw on.
  if (picture.isEmpty()) return;
  // The font belongs to the caller and is used for other labels too, so its colour is swapped only
  // for this call.
  const Colour fontColour = font.textColour;
  font.textColour = colour;
  drawLabel(picture, font, label, at.x, at.y);
  font.textColour = fontColour;
}

void Row::paintLayout(RowImage slot, RowImage from, const TextLayout& layout, TextStyle style, Colour colour) {
  if (slot != from) copyImage(slot, from);
  Surface& picture = image(slot);
  if (picture.isEmpty()) return;
  // The style was passed by value, so the caller's colour needs no restoring.
  style.textColour = colour;
  paintLines(picture, layout, 0, 0, style, {0, 0, picture.width(), picture.height()});
}

void Row::copyImage(RowImage slot, RowImage from) {
  // Going on would call create on the very picture that is about to be read.
  if (slot == from) return;
  const Surface& source = image(from);
  Surface& picture = image(slot);
  // A failed copy empties the slot, so that it does not go on showing an older picture.
  if (source.isEmpty() || !picture.create(source.width(), source.height(), 24)) {
    picture.release();
    return;
  }
  source.copyTo(picture);
}

Rect Row::draw(PixelBuffer& screen) const {
  put(shownImage(), area, screen);
  return area;
}

Rect Row::erase(PixelBuffer& screen) const {
  put(image(RowImage::Background), area, screen);
  return area;
}

void Row::reset() {
  for (Surface& picture : images) picture.release();
  area = {};
  hovered = false;
  enabled = false;
}

}  // namespace vex
