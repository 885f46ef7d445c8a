// vex091: plays the game in the current folder, or in the folder given as
// the one argument, in an SDL window.

#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/platform/sdl/sdl_media_backend.h"
#include "player/platform/sdl/sdl_platform.h"
#include "player/platform/sdl/single_instance_lock.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The folder given, made the working folder; else the working folder.  A
// folder that cannot be entered is still the game's, so that the missing
// script is reported rather than another folder played.
std::filesystem::path gameFolder(int argc, char** argv) {
  std::error_code error;
  if (argc < 2) return std::filesystem::current_path(error);
  const std::filesystem::path given = argv[1];
  std::filesystem::current_path(given, error);
  if (error) return given;
  return std::filesystem::current_path(error);
}

}  // namespace

int main(int argc, char** argv) {
  const vex::SingleInstanceLock lock(vex::SingleInstanceLock::runtimeFolder(), "VEX091");
  if (!lock.acquired()) return 0;  // another copy is running

  const std::filesystem::path folder = gameFolder(argc, argv);
  vex::SdlPlatform sdl;
  if (!sdl.isOpen()) {
    std::fprintf(stderr, "vex091: cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  vex::SdlPictureDecoder pictureDecoder;
  sdl.setPictureDecoder(&pictureDecoder);
  vex::SdlMediaBackend media(sdl.messages(), folder);
  sdl.setMedia(&media);

  const auto game = std::make_unique<vex::Game>(sdl.platform(), folder);
  game->start();
  sdl.window().show();
  vex::MessageLoop loop(*game, sdl.messages(), sdl);
  return loop.run();
}
