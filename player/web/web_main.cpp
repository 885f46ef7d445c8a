// vex091 in a web page: plays the game packed at /game, with the fonts at
// /fonts and the MIDI instruments at /timidity, keeping what it writes in the
// browser's storage (/saved, over IndexedDB).  The page's script mounts and
// fills /saved before this runs.

#include "common/binary_io.h"
#include "common/compiled_script_search.h"
#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/platform/sdl/audio/sdl_media_backend.h"
#include "player/platform/sdl/sdl_platform.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "player/web/browser_loop.h"
#include "player/web/file_times.h"
#include "player/web/saved_files.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

const std::filesystem::path kGameFolder = "/game";
const std::filesystem::path kFileTimes = "/web/file-times";
const std::filesystem::path kSavedFiles = "/saved";

// Tells the page, which shows why the game is not there.
void reportFailure(const char* why) {
  std::fprintf(stderr, "vex091: %s\n", why);
  EM_ASM({ Module.vexFailed(UTF8ToString($0)); }, why);
}

// Everything the game needs, alive as long as the page: a page's main
// returns while the browser goes on calling the loop.
struct WebPlayer {
  vex::SdlPlatform sdl;
  vex::SdlPictureDecoder pictureDecoder;
  std::unique_ptr<vex::SdlMediaBackend> media;
  std::unique_ptr<vex::Game> game;
  std::unique_ptr<vex::MessageLoop> loop;
  std::unique_ptr<vex::BrowserLoop> browserLoop;
};

}  // namespace

int main() {
  std::error_code error;
  std::filesystem::current_path(kGameFolder, error);
  if (error || vex::findCompiledScripts(vex::GamePath(kGameFolder)).empty()) {
    reportFailure("the page holds no game (no compiled script in it)");
    return 1;
  }
  vex::restoreFileTimes(kGameFolder, kFileTimes);
  static const vex::SavedFiles saved(kGameFolder, kSavedFiles);
  saved.restore();
  saved.keepEveryAtomicWrite();
  setenv("TIMIDITY_CFG", "/timidity/timidity.cfg", 1);

  auto* player = new WebPlayer;
  if (!player->sdl.isOpen()) {
    reportFailure(SDL_GetError());
    return 1;
  }
  player->sdl.setPictureDecoder(&player->pictureDecoder);
  player->media = std::make_unique<vex::SdlMediaBackend>(player->sdl.messages(), kGameFolder);
  player->sdl.setMedia(player->media.get());
  player->game = std::make_unique<vex::Game>(player->sdl.platform(), kGameFolder);
  player->game->start();
  player->sdl.window().show();
  player->loop = std::make_unique<vex::MessageLoop>(*player->game, player->sdl.messages(), player->sdl);
  player->browserLoop = std::make_unique<vex::BrowserLoop>(*player->loop, player->sdl, [](int status) {
    EM_ASM({ Module.vexEnded($0); }, status);
  });
  player->browserLoop->start();
  EM_ASM({ Module.vexStarted(); });
  return 0;
}
