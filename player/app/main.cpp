// vex091 [--language LANG] [--ui-language LANG] [--start FILE:LINE] [--watch]
// [GAMEDIR]: plays the game in the current folder, or in the folder given, in
// an SDL window; with --language, in the translation translations/LANG.po of
// the game folder.

#include "common/binary_io.h"
#include "common/compiled_script_search.h"
#include "compiler/convert/start_place.h"
#include "player/app/player_command_line.h"
#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/locale/interface_language.h"
#include "player/platform/sdl/audio/sdl_media_backend.h"
#include "player/platform/sdl/sdl_platform.h"
#include "player/platform/sdl/single_instance_lock.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "player/reload/game_reloader.h"
#include "player/reload/source_watcher.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace {

constexpr int kUsageError = 64;

// The game folder: the one given or the working folder; made the working
// folder.  nullopt, after saying why, when there is none to play.
std::optional<std::filesystem::path> enterGameFolder(const std::optional<std::filesystem::path>& folderGiven) {
  std::error_code error;
  const std::filesystem::path given = folderGiven.value_or(std::filesystem::current_path(error));
  if (!std::filesystem::is_directory(given, error)) {
    std::fprintf(stderr, "vex091: %s: no such folder\n", given.c_str());
    return std::nullopt;
  }
  std::filesystem::current_path(given, error);
  const std::filesystem::path folder = error ? given : std::filesystem::current_path(error);
  const auto scripts = vex::findCompiledScripts(vex::GamePath(folder));
  if (scripts.empty()) {
    std::fprintf(stderr, "vex091: %s: no compiled script (*.asm) in this folder\n", given.c_str());
    return std::nullopt;
  }
  if (scripts.size() > 1) {
    std::fprintf(stderr, "vex091: %s\n", vex::severalCompiledScriptsNote(vex::GamePath(folder), scripts).c_str());
  }
  return folder;
}

// The place --start names, in the game's first compiled script.
std::optional<vex::StartPlace> findStartPlace(const std::filesystem::path& folder, std::string_view where) {
  const auto scripts = vex::findCompiledScripts(vex::GamePath(folder));
  auto place = vex::findStartPlace(vex::GamePath(folder), scripts.front().path, where);
  if (const auto* error = std::get_if<std::string>(&place)) {
    std::fprintf(stderr, "vex091: --start: %s\n", error->c_str());
    return std::nullopt;
  }
  return std::get<vex::StartPlace>(place);
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = vex::parsePlayerCommandLine(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "vex091: %s\n%s", error->c_str(), vex::kPlayerUsage.data());
    return kUsageError;
  }
  const vex::PlayerCommandLine& options = std::get<vex::PlayerCommandLine>(parsed);
  if (options.help) {
    std::fputs(vex::kPlayerUsage.data(), stdout);
    return 0;
  }
  if (!vex::InterfaceLanguage::set(options.uiLanguage)) {
    std::fprintf(stderr, "vex091: no interface catalogue for %s\n", options.uiLanguage.c_str());
    return kUsageError;
  }
  const auto folder = enterGameFolder(options.gameFolder);
  if (!folder) return 1;
  const auto startPlace = options.startPlace ? findStartPlace(*folder, *options.startPlace) : std::nullopt;
  if (options.startPlace && !startPlace) return kUsageError;
  vex::ignoreFileSizeLimitSignal();

  const std::filesystem::path lockFolder = vex::SingleInstanceLock::runtimeFolder();
  const vex::SingleInstanceLock lock(lockFolder, "VEX091");
  if (!lock.acquired()) {
    std::fprintf(stderr, "vex091: another copy of the player is running (it holds %s); this one quits\n",
                 (lockFolder / "VEX091").c_str());
    return 0;
  }

  vex::SdlPlatform sdl;
  if (!sdl.isOpen()) {
    std::fprintf(stderr, "vex091: cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  vex::SdlPictureDecoder pictureDecoder;
  sdl.setPictureDecoder(&pictureDecoder);
  vex::SdlMediaBackend media(sdl.messages(), *folder);
  sdl.setMedia(&media);

  const auto game = std::make_unique<vex::Game>(sdl.platform(), *folder);
  if (options.language) game->setStartLanguage(*options.language);
  game->setInterfaceFollowsLanguage(options.uiLanguage.empty());
  game->start();
  if (!game->language().problem().empty()) {
    std::fprintf(stderr, "vex091: %s; the original plays\n", game->language().problem().c_str());
  }
  if (startPlace && game->scriptRunner().hasScript()) game->scriptRunner().startAt(startPlace->script, startPlace->offset);
  std::optional<vex::GameReloader> reloader;
  std::optional<vex::SourceWatcher> watcher;
  if (options.watch) {
    reloader.emplace(*game);
    game->setSourceReload(&*reloader);
    watcher.emplace(*folder, reloader->sourceNames(), sdl.messages());
    if (!watcher->watching()) std::fprintf(stderr, "vex091: --watch: cannot watch %s\n", folder->c_str());
  }
  sdl.window().show();
  vex::MessageLoop loop(*game, sdl.messages(), sdl);
  return loop.run();
}
