#pragma once

// vex091 --watch: when a source was saved, compiles the game's sources in
// memory (as sclm2 would), writes the compiled script in one piece, and
// plays on at the page being shown, found again through the sources' line
// maps: the nearest page start at or before the same source line.  A
// source that does not compile shows its FILE:LINE and the compiler's
// words in a box, and the game goes on as it was.

#include "compiler/convert/source_map.h"
#include "player/host/source_reload.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex {

class Game;

class GameReloader : public SourceReload {
 public:
  // After game.start(): the game's scripts and the sources that compile to
  // them as they are now.
  explicit GameReloader(Game& game);

  // The sources' names (Shift-JIS), in link order.
  const std::vector<std::string>& sourceNames() const { return names_; }

  void sourcesSaved() override;

 private:
  // The offset in the new script `script` to play on from.
  std::uint32_t placeInNewScript(std::size_t script, const std::vector<SourceMap>& maps) const;
  void playOnAt(std::size_t script, std::uint32_t offset);

  Game& game_;
  std::filesystem::path compiledScript_;
  std::vector<std::string> names_;
  // The map of each script as now compiled, when its source compiles to it.
  std::vector<std::optional<SourceMap>> maps_;
};

}  // namespace vex
