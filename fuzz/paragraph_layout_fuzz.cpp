// Any bytes as a translated paragraph: the first byte chooses the language
// and the second the line width and cell height; the rest is the text, read
// as UTF-8 with whatever invalid sequences it holds. The layout must cover
// the text line after line, keep every line but a lone overlong cluster
// inside the width, and paint without leaving the screen.

#include "player/graphics/surface.h"
#include "player/graphics/text/text_layout.h"
#include "player/graphics/text/text_layout_painter.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::array<const char*, 8> languages{"en", "fr", "ru", "zh_CN", "ja", "ar", "he", "vi"};

void check(std::string_view text, const vex::TextLayout& layout, std::int32_t lineWidth) {
  std::size_t next = 0;
  for (const vex::LaidOutLine& line : layout.lines) {
    if (line.begin != next || line.end <= line.begin || line.end > text.size()) std::abort();
    if (line.width > lineWidth && line.glyphs.size() > 8) std::abort();
    next = line.end;
  }
  if (next != text.size()) std::abort();
  for (std::size_t i = 1; i < layout.clusterStarts.size(); ++i) {
    if (layout.clusterStarts[i] < layout.clusterStarts[i - 1]) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static vex::Surface screen;
  if (screen.isEmpty() && !screen.create(640, 480, 24)) std::abort();
  vex::TextStyle style;
  style.height = 12 + (data[1] & 0x0F) * 2;
  style.antiAlias = data[0] >> 7;
  style.decoration = vex::TextDecoration((data[0] >> 4) % 3);
  const std::int32_t lineWidth = 40 + (data[1] >> 4) * 40;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const vex::TextLayout layout =
      vex::layoutParagraph(text, vex::LayoutRequest::forStyle(style, languages[data[0] % languages.size()], lineWidth));
  check(text, layout, lineWidth);
  vex::paintLines(screen, layout, 10, 10, style, {0, 0, 640, 480}, vex::clustersTypedAfter(layout, size));
  return 0;
}
