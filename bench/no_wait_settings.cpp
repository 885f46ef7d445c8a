// no_wait_settings: gives a game folder the settings file of a player set to
// show text without waiting, the factory settings otherwise, written by the
// player's own settings code.  The player benchmark starts a game with it.
//
//   no_wait_settings GAMEDIR

#include "common/game_path.h"
#include "player/persist/settings_file.h"
#include "player/state/settings.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: no_wait_settings GAMEDIR\n");
    return 2;
  }
  const vex::GamePath game{argv[1]};
  const auto file = game.resolve(vex::settingsFileName());
  std::error_code error;
  if (file) std::filesystem::create_directories(file->parent_path(), error);
  vex::Settings settings;
  settings.messageSpeed = vex::MessageSpeed::NoWait;
  if (error || !vex::writeSettingsFile(game, settings)) {
    std::fprintf(stderr, "no_wait_settings: cannot write the settings file into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
