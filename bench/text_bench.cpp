// Text drawing: a full page of the message window with each drawer, and the
// cost of typing one character (measure, draw, as the message window does
// on every tick of the message speed).
#include "common/sjis.h"
#include "player/graphics/surface.h"
#include "player/graphics/text/text_renderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using vex::Cp932Text;
using vex::Surface;
using vex::TextDecoration;
using vex::TextRenderer;
using vex::TextStyle;

// The page mixes full-width and half-width characters, punctuation and line breaks, so one drawing
// meets all of them. It is converted to CP932 before any timing starts.
const char* const pageText =
    "　春の夜の夢のように、その物語は静かに始まった。「ここはどこ？」と少女は尋ねた。"
    "窓の外では、桜の花びらが風に舞っている。遠くで鐘の音が響き、街の灯りがひとつ、"
    "またひとつと消えていく。\n"
    "　彼は答えなかった。ただ黙って、机の上の古い手紙を差し出した。そこには見覚えの"
    "ある文字で、こう書かれていた――『いつか必ず、この場所へ帰ってくる。』\n"
    "　長い沈黙のあと、少女は小さくうなずいた。夜明けまではまだ遠い。けれども、"
    "東の空はもう、ほんのわずかに白みはじめていた。二人は並んで歩きだした。\n"
    "　全角のＡＢＣと半角の ABC 123、ｶﾀｶﾅ（半角）も混ぜて表示する。";

// One choice of drawing method; the two values are copied unchanged into the renderer fields of
// the same names.
struct Drawer {
  std::int32_t antiAlias;
  std::int32_t antiAliasMethod;
};

constexpr Drawer plainDrawer{0, 1};
constexpr Drawer glyphBitmapDrawer{1, 1};
constexpr Drawer oversamplingDrawer{1, 0};

// All benchmarks here share this setup, so their results differ only by drawer, decoration and
// what they draw. The area from 25 to 625 across and down to 455 lies inside the 640 x 480 surface
// they create.
void setUpMessageRenderer(TextRenderer& renderer, const Drawer& drawer, TextDecoration decoration) {
  renderer.setFaceName(TextStyle::minchoFace());
  renderer.height = 22;
  renderer.charSpacing = 1;
  renderer.kinsoku = 1;
  renderer.antiAlias = drawer.antiAlias;
  renderer.antiAliasMethod = drawer.antiAliasMethod;
  renderer.decoration = decoration;
  renderer.setLeft(25);
  renderer.setLimits(625, 455);
}

// Surface, renderer and converted text are made before the loop, so only drawText is timed. Each
// pass draws over the page before it, without clearing the surface.
void drawPage(benchmark::State& state, Drawer drawer, TextDecoration decoration) {
  Surface surface;
  surface.create(640, 480, 24);
  TextRenderer renderer;
  setUpMessageRenderer(renderer, drawer, decoration);
  const Cp932Text page{pageText};
  for (auto _ : state) {
    benchmark::DoNotOptimize(renderer.drawText(surface, page.view(), 25, 25));
    // Makes the compiler treat the pixels as read by someone, so it cannot drop the writes.
    benchmark::ClobberMemory();
  }
  // Bytes divided by two stand for characters: exact for full-width ones, which take two bytes in
  // CP932, while a half-width one counts as half. "ABC 123" is 7 bytes and so adds 3.5.
  state.SetItemsProcessed(state.iterations() * std::int64_t(page.size() / 2));
}

// One tick of the message window: the next character alone, continuing
// from the cursor, on a page that starts over when it is full.
void typeCharacter(benchmark::State& state, Drawer drawer) {
  Surface surface;
  surface.create(640, 480, 24);
  TextRenderer renderer;
  setUpMessageRenderer(renderer, drawer, TextDecoration::Shadow);
  const Cp932Text page{pageText};
  const std::string_view text = page.view();
  std::size_t position = 0;
  // Drawing an empty string puts the cursor at the start of the page; continueText goes on from
  // there.
  renderer.drawText(surface, "", 25, 25);
  for (auto _ : state) {
    if (position >= text.size()) {
      position = 0;
      renderer.drawText(surface, "", 25, 25);
    }
    // Steps by whole characters, since cutting a two-byte one in half would hand the renderer a
    // broken code.
    const std::size_t length = vex::characterLength(text, position);
    benchmark::DoNotOptimize(renderer.continueText(surface, text.substr(position, length)));
    position += length;
  }
}

// Kanji in Shift-JIS order, more of them than the glyph cache holds, so
// that nearly every draw rasterises its glyph.
std::uint16_t nextKanji(std::uint16_t code) {
  std::uint8_t lead = code >> 8;
  std::uint8_t trail = code & 0xFF;
  // 0x7F is no trail byte in Shift-JIS, so 0x7E is followed by 0x80.
  trail = trail == 0x7E ? 0x80 : trail + 1;
  if (trail > 0xFC) {
    // Past the last trail byte the count carries into the lead byte: 0x88FC is followed by 0x8940.
    // Lead bytes jump from 0x9F to 0xE0, because the values between are not lead bytes, so 0x9FFC
    // gives 0xE040. After 0xEAFC the walk starts over at 0x8940, a full row, and not at 0x88,
    // whose kanji begin only at 0x9F.
    trail = 0x40;
    lead = lead == 0x9F ? 0xE0 : lead + 1;
    if (lead > 0xEA) lead = 0x89;
  }
  return std::uint16_t(lead << 8 | trail);
}

void drawUncachedCharacter(benchmark::State& state, Drawer drawer) {
  Surface surface;
  surface.create(640, 480, 24);
  TextRenderer renderer;
  setUpMessageRenderer(renderer, drawer, TextDecoration::Shadow);
  // The first kanji in Shift-JIS order.
  std::uint16_t code = 0x889F;
  for (auto _ : state) {
    // The lead byte goes first, whatever the byte order of the machine. There is no terminating
    // zero, hence the explicit length of 2 below.
    const char character[] = {char(code >> 8), char(code & 0xFF)};
    benchmark::DoNotOptimize(renderer.drawText(surface, std::string_view(character, 2), 25, 25));
    code = nextKanji(code);
  }
}

// The second argument only names the case, as in drawPage/plain_shadow; the ones after it are
// passed to the function.
BENCHMARK_CAPTURE(drawPage, plain, plainDrawer, TextDecoration::None);
BENCHMARK_CAPTURE(drawPage, plain_shadow, plainDrawer, TextDecoration::Shadow);
BENCHMARK_CAPTURE(drawPage, glyph_bitmap, glyphBitmapDrawer, TextDecoration::None);
BENCHMARK_CAPTURE(drawPage, glyph_bitmap_shadow, glyphBitmapDrawer, TextDecoration::Shadow);
BENCHMARK_CAPTURE(drawPage, glyph_bitmap_outline, glyphBitmapDrawer, TextDecoration::Outline);
BENCHMARK_CAPTURE(drawPage, oversampling, oversamplingDrawer, TextDecoration::None);
BENCHMARK_CAPTURE(drawPage, oversampling_shadow, oversamplingDrawer, TextDecoration::Shadow);
BENCHMARK_CAPTURE(drawPage, oversampling_outline, oversamplingDrawer, TextDecoration::Outline);
BENCHMARK_CAPTURE(typeCharacter, glyph_bitmap, glyphBitmapDrawer);
BENCHMARK_CAPTURE(typeCharacter, oversampling, oversamplingDrawer);
BENCHMARK_CAPTURE(drawUncachedCharacter, plain, plainDrawer);
BENCHMARK_CAPTURE(drawUncachedCharacter, glyph_bitmap, glyphBitmapDrawer);
BENCHMARK_CAPTURE(drawUncachedCharacter, oversampling, oversamplingDrawer);

}  // namespace
