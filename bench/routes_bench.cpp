// vexrun --routes on a game of 1,000 routes: three choices of ten items one
// after the other, each item a page of its own.  The counter
// s_per_100_routes is the time to explore a hundred routes, printing
// included; it should stay well under a second.
//
// And on a game of 1,024 routes, ten choices of two items, each item's page
// showing a picture of its own: once with 16-bit PNG pictures of the
// screen's size, and once with no picture
// files at all (the player shows black).  routes_per_s should stay above
// 1,000 for both, and the pictures should cost at most a fifth more.

#include "authoring/play/png_encoder.h"
#include "common/game_path.h"
#include "boxes/console_box_reporter.h"
#include "tools/sclm/command_line.h"
#include "tools/vexrun/command_line.h"
#include "tools/vexrun/routes_command.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// With kItems this fixes the shape of the game; kRoutes feeds only the counter and has to be
// changed by hand when either of them changes.
constexpr int kChoices = 3;
constexpr int kItems = 10;
constexpr int kRoutes = 1000;  // kItems to the power kChoices

// The ten branches of a choice meet again at its "done" label, so the routes multiply, 10 x 10 x
// 10, while the source stays small at 11 labels a choice.
std::string thousandRoutes() {
  std::string source = "'千の道の始まり。'p:\n";
  for (int choice = 0; choice < kChoices; ++choice) {
    // The prefix keeps label names apart between choices: c0i0 to c0i9 and c0done, then c1i0 and
    // so on.
    const std::string prefix = "c" + std::to_string(choice);
    source += "'分かれ道。'n:\n";
    for (int item = 0; item < kItems; ++item)
      source += "menu_item " + prefix + "i" + std::to_string(item) + ",道" + std::to_string(item + 1) + ":\n";
    source += "menu_open:\n";
    // The jump closing an item's page keeps it from running on into the page of the next item.
    for (int item = 0; item < kItems; ++item)
      source += "label_set " + prefix + "i" + std::to_string(item) + ": '道" + std::to_string(item + 1) +
                "を選んだ。'p: label_jump " + prefix + "done:\n";
    source += "label_set " + prefix + "done:\n";
  }
  return source + "'終わり。'p:\nend:\n";
}

constexpr int kPictureChoices = 10;
constexpr int kPictureRoutes = 1024;  // 2 to the power kPictureChoices

// Every item of every choice leads to a page with a picture of its own.
std::string routesWithPictures() {
  std::string source = "'絵のある道。'p:\n";
  for (int choice = 0; choice < kPictureChoices; ++choice) {
    const std::string prefix = "c" + std::to_string(choice);
    source += "menu_item " + prefix + "a,右:\nmenu_item " + prefix + "b,左:\nmenu_open:\n";
    for (const char* item : {"a", "b"}) {
      source += "label_set " + prefix + item + ":\nload_image " + prefix + item + ".png:\nshow_image:\n'" +
                prefix + item + "の景色。'p:\nlabel_jump " + prefix + "done:\n";
    }
    source += "label_set " + prefix + "done:\n";
  }
  return source + "'終わり。'p:\nend:\n";
}

// A 640 x 480 picture of 16 bits a channel, a gradient that differs from
// picture to picture.
std::string sixteenBitPng(int seed) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (const int channel : {x * 100 + seed * 977, y * 130 + seed * 331, (x + y) * 60}) {
        rows.push_back(std::uint8_t(channel >> 8));
        rows.push_back(std::uint8_t(channel));
      }
    }
  }
  const std::vector<std::uint8_t> png = vex::encodePng({kWidth, kHeight, 16, rows});
  return std::string(png.begin(), png.end());
}

fs::path makeGame(const std::string& source) {
  std::string pattern = (fs::temp_directory_path() / "vex-routes-bench-XXXXXX").string();
  const fs::path folder = ::mkdtemp(pattern.data());
  std::ofstream(folder / "start.txt", std::ios::binary) << source;
  std::ostringstream out;
  std::ostringstream err;
  vex::ConsoleBoxReporter boxes(out, err);
  const std::vector<std::string_view> arguments{"-o", "game", "start.txt"};
  if (vex::sclm::runCommandLine(vex::sclm::ToolVariant::Sclm2, vex::sclm::CommandLine::parse(arguments),
                                vex::GamePath(folder), boxes) != 0) {
    std::fprintf(stderr, "%s\n", err.str().c_str());
    std::abort();
  }
  return folder;
}

void exploreRoutes(benchmark::State& state, const fs::path& game) {
  const std::string folder = game.string();
  const char* argv[] = {"vexrun", "--routes", folder.c_str()};
  const vex::CommandLine options = std::get<vex::CommandLine>(vex::parseCommandLine(3, argv));
  std::FILE* out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    const int status = vex::runRoutes(options, out);
    benchmark::DoNotOptimize(status);
  }
  std::fclose(out);
}

void BM_ThousandRoutes(benchmark::State& state) {
  const fs::path game = makeGame(thousandRoutes());
  exploreRoutes(state, game);
  fs::remove_all(game);
  state.counters["s_per_100_routes"] =
      benchmark::Counter(kRoutes / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandRoutes)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 1 with the pictures, 0 without.
void BM_RoutesWithPictures(benchmark::State& state) {
  const fs::path game = makeGame(routesWithPictures());
  if (state.range(0) == 1) {
    int seed = 0;
    for (int choice = 0; choice < kPictureChoices; ++choice) {
      for (const char* item : {"a", "b"})
        std::ofstream(game / ("c" + std::to_string(choice) + item + ".png"), std::ios::binary) << sixteenBitPng(++seed);
    }
  }
  exploreRoutes(state, game);
  fs::remove_all(game);
  state.counters["routes_per_s"] = benchmark::Counter(kPictureRoutes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RoutesWithPictures)->ArgName("pictures")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
