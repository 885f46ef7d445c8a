/*
 * Recompiles a running game when its sources are saved and goes on playing at the matching place.
 * The constructor records the script names and the source map found for each script.
 * sourcesSaved() turns the current position into a source line through the old map and into a new
 * offset through the new one, then writes the file and restarts there.
 */
#include "player/reload/game_reloader.h"

#include "common/binary_io.h"
#include "compiler/convert/game_recompiler.h"
#include "compiler/convert/start_place.h"
#include "compiler/source/sclm_text.h"
#include "player/core/game.h"

#include <algorithm>

namespace vex {
namespace {

// A compiled script file larger than this is refused rather than read.
constexpr std::size_t kMaxCompiledScriptSize = std::size_t{1} << 30;

std::optional<std::span<const std::uint8_t>> scriptOf(std::span<const std::uint8_t> image, const DirectoryEntry& entry) {
  // Testing the offset first keeps the subtraction from wrapping. In an image of 100 bytes, offset
  // 90 with size 20 fails, as only 10 are left.
  if (entry.offset > image.size() || entry.size > image.size() - entry.offset) return std::nullopt;
  return image.subspan(entry.offset, entry.size);
}

}  // namespace

GameReloader::GameReloader(Game& game) : game_(game) {
  const ScriptRunner& runner = game_.scriptRunner();
  compiledScript_ = runner.filePath();
  // Without a header names_ stays empty, and sourcesSaved() then does nothing.
  if (!runner.header()) return;
  const auto image = readWholeFile(compiledScript_, kMaxCompiledScriptSize);
  const GamePath folder(game_.gameFolder());
  for (const DirectoryEntry& entry : runner.header()->entries()) {
    names_.emplace_back(entry.name);
    const auto script = image ? scriptOf(*image, entry) : std::nullopt;
    // A script without a map still gets an entry, so that maps_ is indexed by script number like
    // names_.
    maps_.push_back(script ? SourceMap::find(folder, entry.name, *script, runner.textMask()) : std::nullopt);
  }
}

void GameReloader::sourcesSaved() {
  if (names_.empty()) return;
  Recompiled compiled = recompileSources(GamePath(game_.gameFolder()), names_);
  if (compiled.error) {
    const RecompileError& error = *compiled.error;
    const std::string where = error.file + (error.line > 0 ? ":" + std::to_string(error.line) : "");
    game_.messageBox().show(where + "\n" + error.message, sclm::processingCaption(error.file), BoxAction::none(),
                            BoxButtons::OkOnly, 0);
    return;
  }
  if (compiled.maps.empty()) return;
  const std::size_t script = std::min<std::size_t>(game_.scriptRunner().scriptIndex(), compiled.maps.size() - 1);
  // Worked out before the restart and before maps_ is replaced, because it needs the old position
  // and the old map.
  const std::uint32_t offset = placeInNewScript(script, compiled.maps);
  // An identical image is neither written nor restarted, but the maps are still replaced below.
  if (readWholeFile(compiledScript_, kMaxCompiledScriptSize) != compiled.image) {
    if (!writeFileAtomically(compiledScript_, compiled.image)) return;
    playOnAt(script, offset);
  }
  maps_.assign(std::make_move_iterator(compiled.maps.begin()), std::make_move_iterator(compiled.maps.end()));
}

std::uint32_t GameReloader::placeInNewScript(std::size_t script, const std::vector<SourceMap>& maps) const {
  const ScriptRunner& runner = game_.scriptRunner();
  // Without an old map for the same script there is no line to follow, so play starts at the
  // script's beginning.
  if (script != runner.scriptIndex() || script >= maps_.size() || !maps_[script]) return 0;
  const int line = maps_[script]->lineAt(runner.pc());
  return pageStartOfLine(maps[script].script(), maps[script], line).value_or(0);
}

// As a loaded game resumes, from the page's start.
void GameReloader::playOnAt(std::size_t script, std::uint32_t offset) {
  ScriptRunner& runner = game_.scriptRunner();
  // If either step fails, the page is not cleared and the runner is not entered.
  if (!runner.open() || !runner.startAt(script, offset)) return;
  game_.clearPageToPlayOn();
  runner.enter();
}

}  // namespace vex
