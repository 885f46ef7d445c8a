/*
 * Measures, draws and shrinks labels that may have a translation. The label functions look the
 * text up with InterfaceLanguage::translationOf: a null result sends the Shift-JIS text to the
 * TextRenderer's own calls, a found translation goes through layOut. The fit functions repeat
 * those same measurements while lowering font.height, so they have to run before the label is
 * drawn with that font.
 */
#include "player/widgets/label_text.h"

#include "player/graphics/text/text_layout.h"
#include "player/graphics/text/text_layout_painter.h"
#include "player/locale/interface_language.h"

#include <algorithm>

namespace vex {

namespace {

// A wrap width of 1048576 pixels, wide enough in practice that a line ends only where the
// translation itself breaks it.
constexpr std::int32_t kUnwrapped = 1 << 20;

TextLayout layOut(const TextRenderer& font, const std::string& translation, std::int32_t width) {
  return layoutParagraph(translation, LayoutRequest::forStyle(font, InterfaceLanguage::current(), width));
}

// A limit of 0 means none. With a size of 640, limits 0 and 700 both give 640, while 300 stays
// 300.
std::int32_t limitOf(std::int32_t limit, std::int32_t size) { return limit == 0 || limit > size ? size : limit; }

}  // namespace

std::int32_t translationWidth(const TextRenderer& font, const std::string& translation) {
  return layOut(font, translation, kUnwrapped).width;
}

void drawTranslation(Surface& surface, const TextRenderer& font, const std::string& translation, std::int32_t x,
                     std::int32_t y) {
  paintLines(surface, layOut(font, translation, kUnwrapped), x, y, font);
}

std::int32_t labelWidth(const TextRenderer& font, std::string_view sjisText) {
  const std::string* translation = InterfaceLanguage::translationOf(sjisText);
  if (!translation) return font.measureText(sjisText);
  return translationWidth(font, *translation);
}

TextSize labelBlock(const TextRenderer& font, std::string_view sjisText, std::int32_t maxWidth) {
  const std::string* translation = InterfaceLanguage::translationOf(sjisText);
  if (!translation) return font.measureBlock(sjisText, maxWidth);
  const TextLayout layout = layOut(font, *translation, maxWidth);
  return {layout.width, layout.height};
}

void drawLabel(Surface& surface, TextRenderer& font, std::string_view sjisText, std::int32_t x, std::int32_t y) {
  const std::string* translation = InterfaceLanguage::translationOf(sjisText);
  if (!translation) {
    font.drawText(surface, sjisText, x, y);
    return;
  }
  const std::int32_t right = limitOf(font.rightLimit, surface.width());
  const std::int32_t bottom = limitOf(font.bottomLimit, surface.height());
  // The wrap width is counted from x, the clip from the surface's origin: with right at 300 and x
  // at 40, lines wrap at 260 pixels and nothing is painted beyond column 300.
  paintLines(surface, layOut(font, *translation, right - x), x, y, font, {0, 0, right, bottom});
}

void fitLabel(TextRenderer& font, std::string_view sjisText, std::int32_t maxWidth) {
  fitLabels(font, std::span<const std::string_view>(&sjisText, 1), 0, maxWidth);
}

void fitLabelBlock(TextRenderer& font, std::string_view sjisText, std::int32_t maxWidth, std::int32_t maxHeight) {
  // A text without a translation keeps its height, however tall its block is.
  if (!InterfaceLanguage::translationOf(sjisText)) return;
  while (font.height > kSmallestLabelHeight && labelBlock(font, sjisText, maxWidth).height > maxHeight) --font.height;
}

void fitLabels(TextRenderer& font, std::span<const std::string_view> sjisTexts, std::int32_t gap,
               std::int32_t maxWidth) {
  // The language is tested once for the whole group. In another language, a label without a
  // translation still counts towards the total, by its Shift-JIS width.
  if (InterfaceLanguage::isOriginal()) return;
  const auto totalWidth = [&] {
    // Gaps lie only between labels: three labels 8 pixels apart add 16. The size test keeps an
    // empty span from wrapping the unsigned subtraction.
    std::int32_t width = gap * std::int32_t(sjisTexts.size() > 0 ? sjisTexts.size() - 1 : 0);
    for (const std::string_view text : sjisTexts) width += labelWidth(font, text);
    return width;
  };
  while (font.height > kSmallestLabelHeight && totalWidth() > maxWidth) --font.height;
}

}  // namespace vex
