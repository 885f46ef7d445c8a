// Games of very many scripts: the player's start (every script reached by
// its directory position, as the read flags are built) and the decompiler's
// whole run, sources written.  Both must grow linearly with the scripts.

#include "common/compiled_script.h"
#include "common/compiled_script_writer.h"
#include "compiler/decompile/game_decompiler.h"
#include "compiler/decompile/linked_game.h"
#include "compiler/decompile/source_folder_writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A game of `count` scripts, each only its `end`.
std::vector<std::uint8_t> gameOf(std::size_t count) {
  const std::vector<std::uint8_t> end{0};
  vex::CompiledScriptWriter writer;
  for (std::size_t k = 0; k < count; ++k) writer.add("s" + std::to_string(k) + ".txt", end);
  return writer.link();
}

void BM_ReachEveryScriptByPosition(benchmark::State& state) {
  const std::vector<std::uint8_t> file = gameOf(std::size_t(state.range(0)));
  for (auto _ : state) {
    const auto header = vex::CompiledScriptHeader::parse(file);
    for (std::size_t k = 0; k < header->scriptCount(); ++k) benchmark::DoNotOptimize(header->findByPosition(k));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReachEveryScriptByPosition)->Arg(4096)->Arg(16384)->Arg(65535)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DecompileIntoANewFolder(benchmark::State& state) {
  const std::vector<std::uint8_t> file = gameOf(std::size_t(state.range(0)));
  const auto game = std::get<vex::sclm::LinkedGame>(vex::sclm::readLinkedGame(file));
  std::string pattern = (std::filesystem::temp_directory_path() / "decompile-bench-XXXXXX").string();
  const std::filesystem::path root = ::mkdtemp(pattern.data());
  int run = 0;
  for (auto _ : state) {
    const auto decompiled = vex::sclm::decompileGame(game, vex::sclm::SourceEncoding::ShiftJis);
    std::vector<vex::sclm::SourceFile> files;
    for (const auto& source : decompiled.sources) files.push_back({source.name, source.text});
    if (!vex::sclm::writeSourceFolder(root / std::to_string(run++), files).empty()) std::abort();
  }
  std::filesystem::remove_all(root);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecompileIntoANewFolder)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity();

}  // namespace
