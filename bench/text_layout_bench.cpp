// Translated text: laying out a page of the message window (fonts, line
// breaks, bidi and shaping) the first time and again, in three scripts, and
// painting it.
#include "player/graphics/surface.h"
#include "player/graphics/text/text_layout.h"
#include "player/graphics/text/text_layout_painter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace vex;

const char* const englishPage =
    "The fisherman hadn’t seen the town for years, and nothing in its narrow streets was as he remembered it. "
    "The harbour had been filled in; where the boats once lay, a row of shops sold postcards of the boats. "
    "He walked on until the road ran out, and sat down on the sea wall to wait for the evening ferry.";
// This text has no spaces, so its line breaks have to be found between characters.
const char* const chinesePage =
    "渔夫已经很多年没有见过这座小镇了，狭窄的街道上没有一样东西和他记忆中的一样。港口被填平了，"
    "从前停船的地方，如今是一排出售明信片的商店，明信片上印着那些船。他一直走到路的尽头，坐在海堤上等傍晚的渡船。";
// Right-to-left text whose letters join, which gives the bidi and shaping steps real work.
const char* const arabicPage =
    "لم ير الصياد المدينة منذ سنوات، ولم يبق شيء في شوارعها الضيقة كما كان يذكره. ردم الميناء، وحيث كانت "
    "القوارب ترسو صفت متاجر تبيع بطاقات بريدية عليها صور القوارب. مشى حتى انتهى الطريق، ثم جلس على السور ينتظر عبارة المساء.";

// All pages are laid out to the same width and cell height, so the results differ only by text and
// language.
LayoutRequest pageRequest(const char* language) {
  LayoutRequest request;
  request.language = language;
  request.lineWidth = 600;
  request.cellHeight = 22;
  return request;
}

// Text and request stay the same in every iteration, so whatever layoutParagraph keeps from an
// earlier call can be used again. The gap to layOutFresh shows what that is worth.
void layOutAgain(benchmark::State& state, const char* text, const char* language) {
  const LayoutRequest request = pageRequest(language);
  for (auto _ : state) benchmark::DoNotOptimize(layoutParagraph(text, request));
}

// Each page differs from the last, so every run is shaped anew.
void layOutFresh(benchmark::State& state, const char* text, const char* language) {
  const LayoutRequest request = pageRequest(language);
  std::int64_t page = 0;
  for (auto _ : state) {
    // The number goes in front, giving "1The fisherman", then "2The fisherman", so no two
    // iterations of a run have the same text. Building the string is part of the measured time.
    const std::string fresh = std::to_string(++page) + text;
    benchmark::DoNotOptimize(layoutParagraph(fresh, request));
  }
}

void BM_LayOutEnglishPageAgain(benchmark::State& state) { layOutAgain(state, englishPage, "en"); }
void BM_LayOutEnglishPageFresh(benchmark::State& state) { layOutFresh(state, englishPage, "en"); }
void BM_LayOutChinesePageAgain(benchmark::State& state) { layOutAgain(state, chinesePage, "zh_CN"); }
void BM_LayOutChinesePageFresh(benchmark::State& state) { layOutFresh(state, chinesePage, "zh_CN"); }
void BM_LayOutArabicPageAgain(benchmark::State& state) { layOutAgain(state, arabicPage, "ar"); }
void BM_LayOutArabicPageFresh(benchmark::State& state) { layOutFresh(state, arabicPage, "ar"); }

// The layout is made once before the loop, so only paintLines is timed. Each pass paints the same
// lines over the last ones, without clearing the surface.
void BM_PaintEnglishPage(benchmark::State& state) {
  TextStyle style;
  // The same 22 as the cell height in pageRequest, so the glyphs are painted at the size the lines
  // were laid out for.
  style.height = 22;
  style.antiAlias = 1;
  style.decoration = TextDecoration::Shadow;
  const TextLayout layout = layoutParagraph(englishPage, pageRequest("en"));
  Surface surface;
  // Lines of up to 600 starting at 20 end by 620, inside the width of 640.
  surface.create(640, 480, 24);
  for (auto _ : state) {
    paintLines(surface, layout, 20, 350, style);
    // Keeps the compiler from dropping pixel writes that nothing here reads.
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_LayOutEnglishPageAgain);
BENCHMARK(BM_LayOutEnglishPageFresh);
BENCHMARK(BM_LayOutChinesePageAgain);
BENCHMARK(BM_LayOutChinesePageFresh);
BENCHMARK(BM_LayOutArabicPageAgain);
BENCHMARK(BM_LayOutArabicPageFresh);
BENCHMARK(BM_PaintEnglishPage);

}  // namespace
