// vexrun --routes on a game of 1,000 routes: three choices of ten items one
// after the other, each item a page of its own.  The counter
// s_per_100_routes is the time to explore a hundred routes, printing
// included; it should stay well under a second.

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

namespace {

namespace fs = std::filesystem;

constexpr int kChoices = 3;
constexpr int kItems = 10;
constexpr int kRoutes = 1000;  // kItems to the power kChoices

std::string thousandRoutes() {
  std::string source = "'千の道の始まり。'p:\n";
  for (int choice = 0; choice < kChoices; ++choice) {
    const std::string prefix = "c" + std::to_string(choice);
    source += "'分かれ道。'n:\n";
    for (int item = 0; item < kItems; ++item)
      source += "menu_item " + prefix + "i" + std::to_string(item) + ",道" + std::to_string(item + 1) + ":\n";
    source += "menu_open:\n";
    for (int item = 0; item < kItems; ++item)
      source += "label_set " + prefix + "i" + std::to_string(item) + ": '道" + std::to_string(item + 1) +
                "を選んだ。'p: label_jump " + prefix + "done:\n";
    source += "label_set " + prefix + "done:\n";
  }
  return source + "'終わり。'p:\nend:\n";
}

fs::path makeGame() {
  std::string pattern = (fs::temp_directory_path() / "vex-routes-bench-XXXXXX").string();
  const fs::path folder = ::mkdtemp(pattern.data());
  std::ofstream(folder / "start.txt", std::ios::binary) << thousandRoutes();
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

void BM_ThousandRoutes(benchmark::State& state) {
  const fs::path game = makeGame();
  const std::string folder = game.string();
  const char* argv[] = {"vexrun", "--routes", folder.c_str()};
  const vex::CommandLine options = std::get<vex::CommandLine>(vex::parseCommandLine(3, argv));
  std::FILE* out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    const int status = vex::runRoutes(options, out);
    benchmark::DoNotOptimize(status);
  }
  std::fclose(out);
  fs::remove_all(game);
  state.counters["s_per_100_routes"] =
      benchmark::Counter(kRoutes / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandRoutes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
