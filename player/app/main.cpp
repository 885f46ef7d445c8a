// vex091 [options] [GAMEDIR]: plays the game in GAMEDIR (or the working
// folder) in an SDL window, with the reading aids asked for; with
// --library, or without a game to play, opens the game library.

#include "common/binary_io.h"
#include "common/compiled_script_search.h"
#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/launch/player_options.h"
#include "player/launch/qt/start_failure_notice.h"
#include "player/library/game_library.h"
#include "player/library/qt/library_window.h"
#include "player/platform/sdl/audio/sdl_media_backend.h"
#include "player/platform/sdl/sdl_clipboard_output.h"
#include "player/platform/sdl/sdl_platform.h"
#include "player/platform/sdl/single_instance_lock.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "player/reading_aids/message_outputs.h"
#include "player/reading_aids/speech_reader.h"
#include "player/reading_aids/websocket_text_server.h"
#include "tools/display/display_check.h"

#include <QApplication>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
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
  if (options.textToClipboard) outputs->add("テキストをクリップボードへ(&C)", std::make_unique<vex::SdlClipboardOutput>());
  if (options.textToWebSocket) {
    auto server = std::make_unique<vex::WebSocketTextServer>(options.webSocketPort);
    if (server->isListening()) {
      outputs->add("テキストを WebSocket へ(&W)", std::move(server));
    } else {
      std::fprintf(stderr, "vex091: no text out to the WebSocket: port %d on 127.0.0.1 is not free\n",
                   options.webSocketPort);
    }
  }
  if (options.readAloud) outputs->add("読み上げ(&R)", std::make_unique<vex::SpeechReader>(options.speechRate));
  return outputs;
}

int play(const std::filesystem::path& given, const vex::ReadingAidOptions& readingAids) {
  const auto folder = enterGameFolder(given);
  if (!folder) return 1;
  vex::ignoreFileSizeLimitSignal();

  const std::filesystem::path lockFolder = vex::SingleInstanceLock::runtimeFolder();
  const vex::SingleInstanceLock lock(lockFolder, "VEX091");
  if (!lock.acquired()) {
    vex::reportStartFailure("another copy of the player is running (it holds " + (lockFolder / "VEX091").string() +
                            "); this one quits");
    return 0;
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
  const auto outputs = readingAidsFor(readingAids);
  if (!outputs->empty()) {
    sdl.setMessageOutput(outputs.get());
    sdl.setReadingAids(outputs.get());
  }

  const auto game = std::make_unique<vex::Game>(sdl.platform(), *folder);
  game->start();
  sdl.window().show();
  vex::MessageLoop loop(*game, sdl.messages(), sdl);
  return loop.run();
}

// The library's window; the reading aids of the command line are added to
// each game's own when it plays.
int openLibrary(int argc, char** argv, const vex::ReadingAidOptions& readingAids) {
  if (const auto reason = vex::missingDisplayReason()) {
    std::fprintf(stderr, "vex091: the game library needs a display, and there is none (%s); play a game with vex091 GAMEDIR\n",
                 reason->c_str());
    return 1;
  }
  QApplication application(argc, argv);
  vex::GameLibrary library(vex::GameLibrary::defaultFile());
  if (!library.load()) {
    std::fprintf(stderr, "vex091: %s could not be read; it was kept aside as .unreadable\n",
                 vex::GameLibrary::defaultFile().c_str());
  }
  vex::LibraryActions actions = vex::desktopLibraryActions();
  QStringList commandLine;
  for (const std::string& argument : vex::commandLineOf(readingAids)) commandLine << QString::fromStdString(argument);
  actions.play = [play = actions.play, commandLine](const QStringList& arguments) { return play(commandLine + arguments); };
  vex::LibraryWindow window(library, std::move(actions));
  window.show();
  return application.exec();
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
  if (options.library || (!options.gameFolder && !workingFolderHoldsAGame())) {
    return openLibrary(argc, argv, options.readingAids);
  }
  return play(options.gameFolder.value_or("."), options.readingAids);
}
