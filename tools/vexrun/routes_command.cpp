/*
 * Runs one exploration from start to end: a scratch copy takes the game's writes, the explorer
 * returns a route map, and the texts no route reached are worked out from that map and the game's
 * scripts. Printing and the storyboard both draw on these same results. Around the report folder
 * the order matters: the earlier picture names are read first, and stale pictures go only after
 * the new storyboard is written.
 */
#include "tools/vexrun/routes_command.h"

#include "authoring/check/game_checker.h"
#include "authoring/routes/game_scripts.h"
#include "authoring/routes/route_explorer.h"
#include "authoring/routes/route_printer.h"
#include "authoring/play/scratch_state_folder.h"
#include "authoring/storyboard/report_folder.h"
#include "authoring/storyboard/stale_pictures.h"
#include "authoring/storyboard/storyboard_writer.h"
#include "authoring/routes/unreached_texts.h"
#include "player/language/game_language.h"

namespace vex {
namespace {

int cannot(const std::string& what) {
  std::fprintf(stderr, "vexrun: cannot %s\n", what.c_str());
  return kUsageExitStatus;
}

// Exploring writes the automatic save and the read flags at every choice
// shown, each flushed to the disk: thousands of flushes that only a folder
// in memory makes cheap.  Nobody reads them after the run.
std::optional<ScratchStateFolder> scratchInMemory(const std::filesystem::path& gameFolder) {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  // Without this folder, or when the copy into it fails, the system's temporary folder serves
  // instead.
  if (std::filesystem::is_directory(memory, error)) {
    if (auto folder = ScratchStateFolder::copyOf(gameFolder, memory)) return folder;
  }
  return ScratchStateFolder::copyOf(gameFolder);
}

std::string gameNameOf(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder given as "." has no telling last part; made absolute, a path such as /games/umi gives
  // "umi". On an error the folder is used as given.
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, error);
  return (error ? folder : absolute).filename().string();
}

}  // namespace

int runRoutes(const CommandLine& options, std::FILE* out) {
  // Declared before the explorer, so that the folder is removed only after the explorer is gone.
  const std::optional<ScratchStateFolder> scratch = scratchInMemory(options.gameFolder);
  if (!scratch) return cannot("make a scratch copy of the game's state files");
  RouteExplorer explorer(options.gameFolder, scratch->path(), options.maxRoutes);
  explorer.setLanguage(options.language.value_or(""));
  // Read before the new pictures overwrite the old.
  const std::set<std::string> earlierPictures =
      options.reportFolder ? storyboardPictures(*options.reportFolder) : std::set<std::string>{};
  if (options.reportFolder) {
    const auto report = ReportFolder::prepare(*options.reportFolder);
    if (const auto* problem = std::get_if<std::string>(&report)) return cannot(*problem);
    explorer.setPictureFolder(*options.reportFolder);
  }
  const RouteMap routes = explorer.explore();
  // Scripts that cannot be read count as an empty set, and the run goes on.
  const GameScripts game = GameScripts::read(options.gameFolder).value_or(GameScripts{});
  const std::vector<UnreachedText> unreached = findUnreachedTexts(game, routes);
  if (options.json)
    printRoutesJson(routes, game, unreached, options.maxRoutes, out);
  else if (options.routes)
    printRoutes(routes, game, unreached, options.maxRoutes, out);
  if (options.reportFolder) {
    const std::vector<std::string> findings = GameChecker(options.gameFolder).check();
    GameLanguage language{GamePath(options.gameFolder)};
    if (options.language) language.choose(*options.language);
    const StoryboardContents contents{
        gameNameOf(options.gameFolder), routes, game, unreached, findings, options.maxRoutes, &language};
    if (!writeStoryboard(*options.reportFolder, contents))
      return cannot("write " + (*options.reportFolder / "index.html").string());
    // A failed write has returned by now, which leaves the earlier pictures in place.
    removeStalePictures(*options.reportFolder, earlierPictures, routes);
    if (!options.routes && !options.json)
      std::fprintf(out, "%s, %zu pages: %s\n", routeSummary(routes).c_str(), routes.pages.size(),
                   (*options.reportFolder / "index.html").c_str());
  }
  return routes.anyFatalBox() ? 1 : 0;
}

}  // namespace vex
