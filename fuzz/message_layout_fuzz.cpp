// Any bytes as message text: typed into the message window's area of a
// 640 x 480 screen as a page is, broken into lines at the area's right edge
// and stopped at its bottom, then measured as a block. The first two bytes
// choose the style (fuzz_inputs.h); every face, height, anti-aliasing method,
// line-breaking rule and decoration the player uses is reachable.

#include "fuzz/fuzz_inputs.h"
#include "player/graphics/surface.h"
#include "player/graphics/text/text_renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace {

// The message panel: 610 x 440 at (15, 15), text 10 pixels inside it.
constexpr std::int32_t kTextLeft = 25;
constexpr std::int32_t kTextTop = 25;
constexpr std::int32_t kRightLimit = 625;
constexpr std::int32_t kBottomLimit = 455;

void chooseStyle(vex::TextRenderer& renderer, std::uint8_t first, std::uint8_t second) {
  constexpr std::array<std::int32_t, 4> heights{12, 22, 24, 40};
  renderer.setFaceName(first & 1 ? vex::TextStyle::gothicFace() : vex::TextStyle::minchoFace());
  renderer.height = heights[(first >> 1) & 3];
  renderer.antiAlias = (first >> 3) & 1;
  renderer.antiAliasMethod = (first >> 4) & 1;
  renderer.kinsoku = (first >> 5) & 1;
  renderer.decoration = vex::TextDecoration((first >> 6) % 3);
  renderer.weight = second & 1 ? vex::Font::boldWeight : 400;
  renderer.charSpacing = (second >> 1) & 3;
  renderer.lineSpacing = (second >> 3) & 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < vex::fuzz::kStyleBytes) return 0;
  static vex::Surface screen;
  if (screen.isEmpty() && !screen.create(640, 480, 24)) std::abort();
  vex::TextRenderer renderer;
  chooseStyle(renderer, data[0], data[1]);
  renderer.setLimits(kRightLimit, kBottomLimit);
  renderer.setLeft(kTextLeft);
  renderer.cursorY = kTextTop;

  const std::string_view all(reinterpret_cast<const char*>(data) + vex::fuzz::kStyleBytes,
                             size - vex::fuzz::kStyleBytes);
  std::string_view text = all;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\0'), text.size());
    renderer.continueText(screen, text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  const vex::TextSize block = renderer.measureBlock(all, kRightLimit - kTextLeft);
  if (block.width < 0 || block.height < 0) std::abort();
  return 0;
}
