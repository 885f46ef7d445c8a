// vexrun [--shots DIR] [--input FILE] [--choose N,N,...] [--write-state]
// [--max-pages N] [GAMEDIR]: plays the game in GAMEDIR (default: the current folder) without
// a window, answering every wait at once, and prints each executed
// instruction and each message box.  With --shots, the screen at every click
// wait, choice and message box is also written into DIR as a PNG.  --input
// plays the player's input from a file, --choose answers the choices.  The
// player's own files (read flags, save files, settings) are read from the
// game folder but written into a scratch copy that goes at the end, unless
// --write-state lets the run write them into the game folder as the player
// does.  A run that would loop for ever, or that reaches --max-pages, stops
// with status 2.
// vexrun --check [GAMEDIR] lists the game's problems without playing it;
// with --sources FILE..., the compile errors of those sources, or the
// problems of what they compile to.
// vexrun --routes [GAMEDIR] plays every route through the choices; --report
// DIR writes a storyboard of all their pages.

#include "common/binary_io.h"
#include "common/compiled_script_search.h"
#include "tools/vexrun/command_line.h"
#include "authoring/check/game_checker.h"
#include "authoring/play/headless_runner.h"
#include "tools/vexrun/routes_command.h"
#include "authoring/play/scratch_state_folder.h"
#include "player/language/game_language.h"
#include "player/locale/interface_language.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// The place in the game's first compiled script, as the player finds it.
std::variant<vex::StartPlace, std::string> findStartPlace(const std::filesystem::path& gameFolder,
                                                          std::string_view where) {
  const vex::GamePath folder(gameFolder);
  const auto scripts = vex::findCompiledScripts(folder);
  if (scripts.empty()) return "no compiled script (*.asm) in " + gameFolder.string();
  return vex::findStartPlace(folder, scripts.front().path, where);
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "vexrun: %s\n", message.c_str());
  return vex::kUsageExitStatus;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = vex::parseCommandLine(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "vexrun: %s\n%.*s", error->c_str(), int(vex::kUsage.size()), vex::kUsage.data());
    return vex::kUsageExitStatus;
  }
  const vex::CommandLine& options = std::get<vex::CommandLine>(parsed);
  vex::ignoreFileSizeLimitSignal();
  if (options.help) {
    std::fwrite(vex::kUsage.data(), 1, vex::kUsage.size(), stdout);
    return 0;
  }
  if (!isFolder(options.gameFolder)) return usageError(options.gameFolder.string() + " is not a folder");
  vex::GameLanguage language{vex::GamePath(options.gameFolder)};
  if (options.language && !language.choose(*options.language)) {
    std::fprintf(stderr, "vexrun: %s\n", language.problem().c_str());
    return 1;
  }
  if (!vex::InterfaceLanguage::set(options.uiLanguage))
    return usageError("no interface catalogue for " + options.uiLanguage);
  if (options.check) {
    vex::GameChecker checker(options.gameFolder);
    checker.setLanguage(&language);
    const auto problems =
        options.sources.empty()
            ? checker.check()
            : checker.checkSources(options.sources, options.encoding.value_or(vex::sclm::SourceEncoding::Auto));
    return vex::reportProblems(problems, stdout);
  }
  if (options.routes || options.reportFolder) return vex::runRoutes(options, stdout);
  auto player = vex::scriptedPlayerFor(options);
  if (const auto* error = std::get_if<std::string>(&player)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return vex::kUsageExitStatus;
  }
  // Made before the runner, so that it outlasts the game.
  const std::optional<vex::ScratchStateFolder> scratch =
      options.writeState ? std::nullopt : vex::ScratchStateFolder::copyOf(options.gameFolder);
  if (!options.writeState && !scratch) return usageError("cannot make a scratch copy of the game's state files");
  vex::HeadlessRunner runner(options.gameFolder, stdout);
  if (scratch) runner.setStateFolder(scratch->path());
  // The language menu's last choice, kept in the state files, is the
  // player's; a run plays the original unless --language says otherwise.
  runner.game().setStartLanguage(options.language.value_or(""));
  runner.game().setInterfaceFollowsLanguage(options.uiLanguage.empty());
  runner.setScriptedPlayer(std::get<vex::ScriptedPlayer>(std::move(player)));
  if (options.shotsFolder) {
    std::error_code error;
    std::filesystem::create_directories(*options.shotsFolder, error);
    if (!isFolder(*options.shotsFolder)) return usageError("cannot make the folder " + options.shotsFolder->string());
    runner.setShotsFolder(*options.shotsFolder);
  }
  if (options.maxPages) runner.setPageLimit(*options.maxPages);
  if (options.startPlace) {
    const auto place = findStartPlace(options.gameFolder, *options.startPlace);
    if (const auto* error = std::get_if<std::string>(&place)) return usageError("--start: " + *error);
    runner.setStartPlace(std::get<vex::StartPlace>(place));
  }
  const int status = runner.run();
  if (!runner.stopReason().empty()) std::fprintf(stderr, "vexrun: %s\n", runner.stopReason().c_str());
  return status;
}
