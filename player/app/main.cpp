// vex091 [options] [GAMEDIR]: plays the game in GAMEDIR (or the working
// folder) in an SDL window, in the language, with the interface language,
// the start place, the source watcher and the reading aids asked for; with
// --library, or without a game to play, opens the game library.

#include "common/binary_io.h"
#include "common/compiled_script_search.h"
#include "compiler/convert/start_place.h"
#include "player/app/start_failure_notice.h"
#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/launch/player_options.h"
#include "player/locale/interface_language.h"
#include "player/persist/language_file.h"
#include "player/locale/ui_text.h"
#include "player/platform/sdl/audio/sdl_media_backend.h"
#include "player/platform/sdl/sdl_clipboard_output.h"
#include "player/platform/sdl/sdl_platform.h"
#include "player/platform/sdl/single_instance_lock.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "player/reading_aids/message_outputs.h"
#include "player/reading_aids/speech_reader.h"
#include "player/reading_aids/websocket_text_server.h"
#include "player/reload/game_reloader.h"
#include "player/reload/source_watcher.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace {

constexpr int kUsageError = 64;

// The game folder, made the working folder.  nullopt, after saying why,
// when there is none to play.
std::optional<std::filesystem::path> enterGameFolder(const std::filesystem::path& given) {
  std::error_code error;
  if (!std::filesystem::is_directory(given, error)) {
    vex::reportStartFailure(given.string() + ": no such folder");
    return std::nullopt;
  }
  std::filesystem::current_path(given, error);
  const std::filesystem::path folder = error ? given : std::filesystem::current_path(error);
  const auto scripts = vex::findCompiledScripts(vex::GamePath(folder));
  if (scripts.empty()) {
    vex::reportStartFailure(given.string() + ": no compiled script (*.asm) in this folder");
    return std::nullopt;
  }
  if (scripts.size() > 1) {
    std::fprintf(stderr, "vex091: %s\n", vex::severalCompiledScriptsNote(vex::GamePath(folder), scripts).c_str());
  }
  return folder;
}

bool workingFolderHoldsAGame() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return !error && !vex::findCompiledScripts(vex::GamePath(folder)).empty();
}

// The reading aids of the run, each behind the one message output.
std::unique_ptr<vex::MessageOutputs> readingAidsFor(const vex::ReadingAidOptions& options) {
  auto outputs = std::make_unique<vex::MessageOutputs>();
  if (options.textToClipboard) outputs->add(vex::uiText("テキストをクリップボードへ(&C)").str(), std::make_unique<vex::SdlClipboardOutput>());
  if (options.textToWebSocket) {
    auto server = std::make_unique<vex::WebSocketTextServer>(options.webSocketPort);
    if (server->isListening()) {
      outputs->add(vex::uiText("テキストを WebSocket へ(&W)").str(), std::move(server));
    } else {
      std::fprintf(stderr, "vex091: no text out to the WebSocket: %s\n", server->problem().c_str());
    }
  }
  if (options.readAloud) outputs->add(vex::uiText("読み上げ(&R)").str(), std::make_unique<vex::SpeechReader>(options.speechRate));
  return outputs;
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

int play(const vex::PlayerOptions& options) {
  const auto folder = enterGameFolder(options.gameFolder.value_or("."));
  if (!folder) return 1;
  const auto startPlace = options.startPlace ? findStartPlace(*folder, *options.startPlace) : std::nullopt;
  if (options.startPlace && !startPlace) return kUsageError;
  vex::ignoreFileSizeLimitSignal();

  const std::filesystem::path lockFolder = vex::SingleInstanceLock::runtimeFolder();
  const vex::SingleInstanceLock lock(lockFolder, "VEX091");
  if (!lock.acquired()) {
    vex::reportStartFailure("another copy of the player is running (it holds " + (lockFolder / "VEX091").string() +
                            "); this one quits");
    return 0;
  }
  // Chosen before the window and the game exist, so that the menu bar is
  // painted in it from the start.
  const auto ui = vex::interfaceLanguageToPlay(vex::GamePath(*folder), options.game.uiLanguage);
  if (!ui.kept) std::fprintf(stderr, "vex091: cannot keep the interface language in %s\n", folder->c_str());
  if (!vex::InterfaceLanguage::set(ui.language)) {
    std::fprintf(stderr, "vex091: no interface catalogue for %s\n", ui.language.c_str());
  }

  vex::SdlPlatform sdl;
  if (!sdl.isOpen()) {
    vex::reportStartFailure(std::string("cannot open the window: ") + SDL_GetError());
    return 1;
  }
  vex::SdlPictureDecoder pictureDecoder;
  sdl.setPictureDecoder(&pictureDecoder);
  vex::SdlMediaBackend media(sdl.messages(), *folder);
  sdl.setMedia(&media);
  const auto outputs = readingAidsFor(options.game.readingAids);
  if (!outputs->empty()) {
    sdl.setMessageOutput(outputs.get());
    sdl.setReadingAids(outputs.get());
  }

  const auto game = std::make_unique<vex::Game>(sdl.platform(), *folder);
  if (options.language) game->setStartLanguage(*options.language);
  game->setInterfaceFollowsLanguage(ui.language.empty());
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

// The game library is a program of its own, so that the player's process
// never loads Qt: it lies beside vex091 in the build, in libexec when
// installed.  It starts this very player for each game, with the interface
// language and the reading aids of this command line added to the game's own.
int openLibrary(const vex::PlayerOptions& options) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = self.parent_path();
  for (const std::filesystem::path& library :
       {folder / "vex091-library", folder / ".." / "libexec" / "vex091" / "vex091-library"}) {
    if (access(library.c_str(), X_OK) != 0) continue;
    std::vector<std::string> arguments{library.string(), "--player", self.string()};
    for (std::string& argument : vex::commandLineOf(options.game)) arguments.push_back(std::move(argument));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(library.c_str(), argv.data());
  }
  vex::reportStartFailure("the game library (vex091-library) is not installed beside the player");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const vex::ParsedPlayerOptions parsed = vex::parsePlayerOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "vex091: %s\n%s", parsed.error.c_str(), vex::kPlayerUsage);
    return kUsageError;
  }
  const vex::PlayerOptions& options = parsed.options;
  if (options.help) {
    std::fputs(vex::kPlayerUsage, stdout);
    return 0;
  }
  if (options.language && !options.language->empty() && !vex::isLanguageCode(*options.language)) {
    std::fprintf(stderr, "vex091: --language takes a gettext language code, such as fr or zh_CN\n%s", vex::kPlayerUsage);
    return kUsageError;
  }
  if (options.game.uiLanguage != vex::kFollowGameLanguage && !vex::InterfaceLanguage::set(options.game.uiLanguage)) {
    vex::reportStartFailure("no interface catalogue for " + options.game.uiLanguage);
    return kUsageError;
  }
  if (options.library || (!options.gameFolder && !workingFolderHoldsAGame())) return openLibrary(options);
  return play(options);
}
