#include "tools/vexrun/routes_command.h"

#include "tools/vexrun/game_scripts.h"
#include "tools/vexrun/route_explorer.h"
#include "tools/vexrun/route_printer.h"
#include "tools/vexrun/scratch_state_folder.h"
#include "tools/vexrun/unreached_texts.h"

namespace vex {

int runRoutes(const CommandLine& options, std::FILE* out) {
  const std::optional<ScratchStateFolder> scratch = ScratchStateFolder::copyOf(options.gameFolder);
  if (!scratch) {
    std::fprintf(stderr, "vexrun: cannot make a scratch copy of the game's state files\n");
    return kUsageExitStatus;
  }
  RouteExplorer explorer(options.gameFolder, scratch->path(), options.maxRoutes);
  const RouteMap routes = explorer.explore();
  const GameScripts game = GameScripts::read(options.gameFolder).value_or(GameScripts{});
  const std::vector<UnreachedText> unreached = findUnreachedTexts(game, routes);
  if (options.json)
    printRoutesJson(routes, game, unreached, options.maxRoutes, out);
  else
    printRoutes(routes, game, unreached, options.maxRoutes, out);
  return routes.anyFatalBox() ? 1 : 0;
}

}  // namespace vex
