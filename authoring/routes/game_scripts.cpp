/*
 * Reads a game's scripts once and then answers questions about places in them. read fills the list
 * with bytes, names and source maps; describe and lineOf go through find, so they agree on which
 * script an index means.
 */
#include "authoring/routes/game_scripts.h"

#include "common/binary_io.h"
#include "common/compiled_script_file.h"
#include "common/compiled_script_search.h"
#include "common/game_path.h"

#include <algorithm>

namespace vex {
std::optional<GameScripts> GameScripts::read(const std::filesystem::path& gameFolder) {
  const GamePath folder(gameFolder);
  const auto files = findCompiledScripts(folder);
  if (files.empty()) return std::nullopt;
  // Only the first file counts: if it does not open as a compiled script, no other is tried.
  const std::filesystem::path& file = files.front().path;
  const auto header = openCompiledScript(file);
  if (!header) return std::nullopt;
  GameScripts game;
  game.textMask_ = header->textMask();
  for (const DirectoryEntry& entry : header->entries()) {
    auto script = readFileRange(file, entry.offset, entry.size);
    // A skipped entry leaves a gap, so a script's position in scripts_ may differ from its index.
    // That is why find searches.
    if (!script || script->size() != entry.size) continue;
    auto source = SourceMap::find(folder, entry.name, *script, game.textMask_);
    game.scripts_.push_back({entry.index, std::string(entry.name), std::move(*script), std::move(source)});
  }
  return game;
}

std::vector<const GameScripts::Script*> GameScripts::playedScripts() const {
  std::vector<const Script*> played;
  for (const Script& script : scripts_) {
    // Of two entries with the same index, find returns the first, so the second fails this test
    // and is left out.
    if (find(script.index) == &script) played.push_back(&script);
  }
  return played;
}

// The pointer leads into scripts_ and must not outlive it.
const GameScripts::Script* GameScripts::find(std::uint16_t index) const {
  const auto found = std::ranges::find(scripts_, index, &Script::index);
  return found == scripts_.end() ? nullptr : &*found;
}

std::string GameScripts::describe(const InstructionPlace& place) const {
  const Script* script = find(place.script);
  if (!script) return "script " + std::to_string(place.script) + " offset " + std::to_string(place.offset);
  return describePlace(script->name, script->source ? &*script->source : nullptr, place.offset);
}

std::optional<int> GameScripts::lineOf(const InstructionPlace& place) const {
  const Script* script = find(place.script);
  if (!script || !script->source) return std::nullopt;
  return script->source->lineAt(place.offset);
}

}  // namespace vex
