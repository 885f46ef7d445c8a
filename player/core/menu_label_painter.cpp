/*
 * Menu texts become coverage maps here: a text is drawn white on black into a 24-bit surface of
 * its own width, and one byte of each pixel is kept. paint looks the text up in the interface
 * language first and sends a translation down the UTF-8 path, while an untranslated text stays in
 * Shift-JIS. Both paths end in labelOf, which takes the drawing as a callable.
 */
#include "player/core/menu_label_painter.h"

#include "common/sjis.h"
#include "player/graphics/surface.h"
#include "player/locale/interface_language.h"
#include "player/widgets/label_text.h"

#include <string>

namespace vex {

namespace {

// The translation's access marks: '&' is never part of a UTF-8 sequence.
std::string withoutAccessMarks(const std::string& translation) {
  std::string shown;
  for (const char c : translation) {
    if (c != '&') shown += c;
  }
  return shown;
}

// Steps by whole Shift-JIS characters, so a byte is compared with '&' only when it is a character
// by itself: "設定(&C)" gives "設定(C)".
std::string withoutAccessMarks(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); i = nextCharacter(text, i)) {
    const std::size_t length = characterLength(text, i);
    if (length == 1 && text[i] == '&') continue;
    shown.append(text.substr(i, length));
  }
  return shown;
}

}  // namespace

MenuLabelPainter::MenuLabelPainter() {
  renderer_.setFaceName(TextStyle::gothicFace());
  renderer_.height = kTextHeight;
  renderer_.weight = 400;
  renderer_.textColour = 0xFFFFFF;
  renderer_.antiAlias = 1;
  renderer_.antiAliasMethod = 1;
  hasFont_ = renderer_.createFont();
}

MenuLabel MenuLabelPainter::paint(std::string_view text) {
  const std::string* translation = InterfaceLanguage::translationOf(text);
  const std::string shown = translation ? withoutAccessMarks(*translation) : withoutAccessMarks(text);
  if (translation) return paintUtf8(shown);
  return labelOf(renderer_.measureText(shown), [&](Surface& surface) { renderer_.drawText(surface, shown, 0, 0); });
}

MenuLabel MenuLabelPainter::paintUtf8(std::string_view utf8) {
  const std::string shown(utf8);
  return labelOf(translationWidth(renderer_, shown),
                 [&](Surface& surface) { drawTranslation(surface, renderer_, shown, 0, 0); });
}

template <typename Draw>
MenuLabel MenuLabelPainter::labelOf(std::int32_t width, Draw draw) {
  MenuLabel label;
  Surface surface;
  // A zero width, which an empty text measures, must stop here, before a surface is asked for.
  if (!hasFont_ || width <= 0 || !surface.create(width, kTextHeight, 24)) return label;
  renderer_.setLimits(0, 0);
  draw(surface);
  // White text on black: any channel is the coverage.
  label.width = width;
  label.height = kTextHeight;
  label.coverage.resize(std::size_t(width) * kTextHeight);
  for (std::int32_t y = 0; y < kTextHeight; ++y) {
    const std::uint8_t* row = surface.pixelAddress(0, y);
    // Three bytes to a pixel in the surface, one in the map: at width 50, pixel (2, 1) goes from
    // row[6] to coverage[52].
    for (std::int32_t x = 0; x < width; ++x)
      label.coverage[std::size_t(y) * std::size_t(width) + std::size_t(x)] = row[x * 3];
  }
  return label;
}

}  // namespace vex
