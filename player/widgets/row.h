#pragma once

// One row of a menu, or one button of a box: a rectangle of the screen with
// a picture for each of its states. The pictures are made from the screen
// under the row when it is built (the background captured, a label painted
// over it), so drawing a row is a plain copy.

#include "player/graphics/colour.h"
#include "player/graphics/surface.h"
#include "player/graphics/glyphs/text_style.h"
#include "player/graphics/text/text_layout.h"
#include "player/platform/geometry.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vex {

class TextRenderer;

// The picture slots of a row.
enum class RowImage : std::uint8_t {
  Normal = 0,       // shown while enabled and not hovered
  Highlighted = 1,  // shown while enabled and hovered
  Background = 2,   // the screen under the row, to remove it
  Spare = 3,        // free for a menu's own use
  Disabled = 4,     // shown while disabled, hovered or not
};

// Whether a pointer exactly on a row's border is on the row.
enum class RowEdges {
  Included,  // left, top, right and bottom borders are inside
  Excluded,  // all four borders are outside
};

struct Row {
  static constexpr std::size_t kImageCount = 5;

  std::array<Surface, kImageCount> images;
  Rect area;
  bool hovered = false;
  bool enabled = false;
  std::int32_t command = 0;

  // A blank row keeps its place among the rows but has no size: it is never
  // drawn, hovered or selected.
  bool isBlank() const { return area.isEmpty(); }
  // Whether the keyboard may select the row and a click may choose it.
  bool isSelectable() const { return enabled && !isBlank(); }

  Surface& image(RowImage slot) { return images[std::size_t(slot)]; }
  const Surface& image(RowImage slot) const { return images[std::size_t(slot)]; }
  // Highlighted while enabled and hovered, Normal while enabled, else Disabled.
  const Surface& shownImage() const;

  // The right and bottom borders lie at area.right() and area.bottom().
  bool contains(std::int32_t x, std::int32_t y, RowEdges edges) const;

  // The screen under the row becomes the slot's picture.
  void capture(RowImage slot, const PixelBuffer& screen);
  // `from`'s picture becomes the slot's picture, with the label drawn over
  // it in `colour` from `at` (within the row); the font's own colour is kept.
  // Text does not reach past the row's size.
  void paintLabel(RowImage slot, RowImage from, TextRenderer& font, std::string_view label, Colour colour,
                  Point at = {});
  // The same with a paragraph the text engine laid out, drawn in `style`
  // but in `colour`.
  void paintLayout(RowImage slot, RowImage from, const TextLayout& layout, TextStyle style, Colour colour);
  // `from`'s picture becomes the slot's picture too.
  void copyImage(RowImage slot, RowImage from);

  // Puts the state's picture on the screen; returns the rectangle to present.
  Rect draw(PixelBuffer& screen) const;
  // Puts the background back on the screen; returns the rectangle to present.
  Rect erase(PixelBuffer& screen) const;

  // Releases the pictures and clears area, hovered and enabled; the command
  // stays.
  void reset();
};

}  // namespace vex
