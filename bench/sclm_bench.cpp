// Converting and linking a 100,000-line game: ten sources of 10,000 lines
// each, every command form mixed in.  Reading the same files alone is the
// floor the conversion should stay close to.

#include "common/binary_io.h"
#include "common/game_path.h"
#include "common/sjis.h"
#include "boxes/box_reporter.h"
#include "tools/sclm/tool_window_model.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kSources = 10;
constexpr int kLinesPerSource = 10000;

// Success boxes are dropped so that nothing but the benchmark's own output is printed. A failure
// box ends the whole program, since the time of a conversion that stopped early would look like a
// fast run.
class SilentReporter : public vex::BoxReporter {
 public:
  void show(std::string_view title, std::string_view text, vex::BoxKind kind) override {
    if (kind == vex::BoxKind::Failure) {
      std::fprintf(stderr, "%s\n%s\n", vex::cp932ToUtf8Lossy(title).c_str(), vex::cp932ToUtf8Lossy(text).c_str());
      std::abort();
    }
  }
};

std::string sourceName(int index) { return "scene" + std::to_string(index) + ".txt"; }

// One block of ten lines.  Every fifth block sets a label, which keeps a
// file within its 255 labels; the others jump back to the last one.
std::string block(int index) {
  // Blocks 0 to 4 share l0, blocks 5 to 9 share l1, so the 1,000 blocks of a file use l0 to l199.
  // Block 7, for example, jumps to l1, loads bg7.bmp and sets no label itself.
  const std::string label = std::string("l").append(std::to_string(index / 5));
  std::string lines;
  lines += "'The rain had not stopped since morning, and the station was empty.'r:\r\n";
  lines.append("load_image  bg").append(std::to_string(index % 50)).append(".bmp:\r\n");
  lines += "show_image:\r\n";
  // Both choices add exactly one line, which keeps every block at ten lines.
  lines += index % 5 == 0 ? "label_set " + label + ":\r\n" : "n:\r\n";
  lines += "wave_play rain.wav: wait 10: ; a short pause\r\n";
  lines += "menu_item " + label + ", Go back to the start of the scene:\r\n";
  lines += "menu_open:\r\n";
  lines += "label_jump " + label + ":\r\n";
  lines += "\r\n";
  lines += "'She looked up at the clock once more.'p:\r\n";
  return lines;
}

class GameFolder {
 public:
  GameFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sclm-bench-XXXXXX").string();
    // mkdtemp fills in the Xs inside the string itself, so it needs a writable buffer; path_ then
    // keeps its own copy of the name.
    path_ = ::mkdtemp(pattern.data());
    for (int source = 0; source < kSources; ++source) {
      std::ofstream out(path_ / sourceName(source), std::ios::binary);
      for (int i = 0; i < kLinesPerSource / 10; ++i) {
        out << block(i);
      }
      // The scripts form a ring: scene0 loads scene1, and scene9 wraps round to scene0, so every
      // name loaded is one of the sources. This line comes on top of the 10,000 counted ones.
      out << "load_script scene" << (source + 1) % kSources << ":\r\n";
    }
  }
  ~GameFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder is written on the first call, shared by both benchmarks and removed when the program
// exits.
const GameFolder& gameFolder() {
  static const GameFolder folder;
  return folder;
}

void BM_ConvertAndLinkGame(benchmark::State& state) {
  SilentReporter reporter;
  vex::sclm::ToolWindowModel model(vex::sclm::ToolVariant::Sclm2, vex::GamePath(gameFolder().path()), reporter);
  // The list is filled once, before timing; every iteration converts the same ten files again with
  // the same model.
  for (int source = 0; source < kSources; ++source) {
    model.fileList().append(sourceName(source));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.convert());
  }
  state.SetItemsProcessed(state.iterations() * kSources * kLinesPerSource);
}
BENCHMARK(BM_ConvertAndLinkGame)->Unit(benchmark::kMillisecond);

void BM_ReadGameSources(benchmark::State& state) {
  for (auto _ : state) {
    for (int source = 0; source < kSources; ++source) {
      // The limit of 1 GiB is far above the size of a source, so no file is refused for its
      // length.
      benchmark::DoNotOptimize(vex::readWholeFile(gameFolder().path() / sourceName(source), 1 << 30));
    }
  }
}
BENCHMARK(BM_ReadGameSources)->Unit(benchmark::kMillisecond);

}  // namespace
