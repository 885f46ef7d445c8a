// Typing out a message: one tick of the text scene draws the next character
// into the display screen and presents it.  At the fastest message speed a
// tick comes every 12 ms; a tick's work must be a small part of that.  A
// translated message is laid out once by the text engine, then each tick
// draws the line it types again over the empty panel.

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"
#include "player/core/game.h"
#include "player/message/page_text.h"
#include "player/platform/headless/headless_platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vex {
namespace {

// A game folder holding a compiled script that only waits.
class BenchGameFolder {
 public:
  BenchGameFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vex-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    ScriptBuilder script;
    script.labelSet();
    CompiledScriptWriter writer;
    writer.add("main.txt", *script.build(TrailingEnd::Omit));
    const std::vector<std::uint8_t> image = writer.link();
    std::ofstream(path_ / "game.asm", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
  }
  ~BenchGameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void typeCharacter(benchmark::State& state, int antialias, int antialiasMethod) {
  BenchGameFolder folder;
  HeadlessPlatform headless;
  headless.window().setKeepPixels(false);
  Game game(headless.platform(), folder.path());
  game.start();
  game.changeSettings([&](Settings& s) { s.antialias = antialias != 0; });
  game.changeSettings([&](Settings& s) { s.antialiasMethod = AntialiasMethod(antialiasMethod); });
  game.messageWindow().rebuild();

  // Four lines of full-width text: a page is typed and started again.
  static const Cp932Text page{
      "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
      "ニャーニャー泣いていた事だけは記憶している。吾輩はここで始めて人間というものを見た。"};
  const Message tick{MessageType::Tick, 0, 0};
  for (auto _ : state) {
    state.PauseTiming();
    game.messageWindow().newPage();
    game.textScene().start(page.view());
    headless.window().clearPresented();
    state.ResumeTiming();
    while (game.currentScene() == &game.textScene()) game.dispatch(tick);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(page.size() / 2));
  state.counters["presents_per_page"] = double(headless.window().presented().size());
}

// The same page in an English translation: the game folder's
// translations/en.po plays.
void typeTranslation(benchmark::State& state) {
  BenchGameFolder folder;
  std::filesystem::create_directory(folder.path() / "translations");
  std::ofstream(folder.path() / "translations" / "en.po")
      << "msgid \"\"\nmsgstr \"Language: en\\nContent-Type: text/plain; charset=UTF-8\\n\"\n\n"
         "msgid \"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
         "ニャーニャー泣いていた事だけは記憶している。吾輩はここで始めて人間というものを見た。\"\n"
         "msgstr \"I am a cat. As yet I have no name. I have no idea where I was born. All I remember is that I "
         "was miaowing in a dim and damp place when, for the first time, I saw a human being.\"\n";
  HeadlessPlatform headless;
  headless.window().setKeepPixels(false);
  Game game(headless.platform(), folder.path());
  game.setStartLanguage("en");
  game.start();
  game.changeSettings([&](Settings& s) { s.antialias = true; });
  game.messageWindow().rebuild();

  static const Cp932Text page{
      "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
      "ニャーニャー泣いていた事だけは記憶している。吾輩はここで始めて人間というものを見た。"};
  const Message tick{MessageType::Tick, 0, 0};
  std::int64_t ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.messageWindow().pageControl(PageText::kNewPageCode);
    game.messageWindow().newPage();
    game.textScene().start(page.view());
    headless.window().clearPresented();
    state.ResumeTiming();
    for (; game.currentScene() == &game.textScene(); ++ticks) game.dispatch(tick);
  }
  state.counters["ticks_per_page"] = double(ticks) / double(state.iterations());
  state.counters["presents_per_page"] = double(headless.window().presented().size());
}

BENCHMARK_CAPTURE(typeCharacter, plain, 0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(typeTranslation)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(typeCharacter, glyph_bitmap, 1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(typeCharacter, oversampling, 1, 0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vex
