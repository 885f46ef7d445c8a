// vex091 [--language LANG] [--ui-language LANG] [GAMEDIR]: plays the game in
// the current folder, or in the folder given, in an SDL window; with
// --language, in the translation translations/LANG.po of the game folder.

#include "common/binary_io.h"
#include "common/compiled_script_search.h"
#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/locale/interface_language.h"
#include "player/persist/language_file.h"
#include "player/platform/sdl/audio/sdl_media_backend.h"
#include "player/platform/sdl/sdl_platform.h"
#include "player/platform/sdl/single_instance_lock.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr int kUsageError = 64;

constexpr const char* kUsage =
    "usage: vex091 [--language LANG] [--ui-language LANG] [GAMEDIR]\n"
    "\n"
    "Plays the game in GAMEDIR (default: the current folder): the first compiled\n"
    "script (*.asm) in name order, with its pictures and sounds.\n"
    "  --language LANG     plays the translation translations/LANG.po of GAMEDIR\n"
    "                      (a gettext code such as fr or zh_CN; empty: the\n"
    "                      original) instead of the language chosen last in its menu\n"
    "  --ui-language LANG  shows the player's own menus, boxes and buttons in\n"
    "                      LANG, a gettext code such as en (default: the game's\n"
    "                      language where the player has a catalogue for it, else\n"
    "                      Japanese)\n";

struct Arguments {
  std::optional<std::string_view> gameFolder;
  std::optional<std::string> language;
  std::optional<std::string_view> uiLanguage;
};

// Nullopt when the command line is not one of the usage's.
std::optional<Arguments> parseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "--ui-language" && k + 1 < argc) {
      arguments.uiLanguage = argv[++k];
    } else if (argument == "--language" && k + 1 < argc && !arguments.language) {
      arguments.language = argv[++k];
      if (!arguments.language->empty() && !vex::isLanguageCode(*arguments.language)) return std::nullopt;
    } else if (argument.starts_with("-") || arguments.gameFolder) {
      return std::nullopt;
    } else {
      arguments.gameFolder = argument;
    }
  }
  return arguments;
}

// The game folder: the one argument or the working folder; made the working
// folder.  nullopt, after saying why, when there is none to play.
std::optional<std::filesystem::path> enterGameFolder(const std::optional<std::string_view>& named) {
  std::error_code error;
  const std::filesystem::path given = named ? std::filesystem::path(*named) : std::filesystem::current_path(error);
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

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const std::optional<Arguments> arguments = parseArguments(argc, argv);
  if (!arguments) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  if (arguments->uiLanguage && !vex::InterfaceLanguage::set(*arguments->uiLanguage)) {
    std::fprintf(stderr, "vex091: no interface catalogue for %.*s\n", int(arguments->uiLanguage->size()),
                 arguments->uiLanguage->data());
    return kUsageError;
  }
  const auto folder = enterGameFolder(arguments->gameFolder);
  if (!folder) return 1;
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
  if (arguments->language) game->setStartLanguage(*arguments->language);
  game->setInterfaceFollowsLanguage(!arguments->uiLanguage);
  game->start();
  if (!game->language().problem().empty()) {
    std::fprintf(stderr, "vex091: %s; the original plays\n", game->language().problem().c_str());
  }
  sdl.window().show();
  vex::MessageLoop loop(*game, sdl.messages(), sdl);
  return loop.run();
}
