// vex091-library --player PLAYER [ARGUMENTS...]: the game library's window,
// which `vex091 --library` (and vex091 without a game to play) opens.  Each
// game plays in PLAYER, started with ARGUMENTS before the game's own.

#include "player/library/game_library.h"
#include "player/library/qt/library_window.h"
#include "tools/display/display_check.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr int kUsageError = 64;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::string_view(argv[1]) != "--player") {
    std::fputs("usage: vex091-library --player PLAYER [ARGUMENTS...]\n(vex091 --library opens it)\n", stderr);
    return kUsageError;
  }
  if (const auto reason = vex::missingDisplayReason()) {
    std::fprintf(stderr,
                 "vex091: the game library needs a display, and there is none (%s); play a game with vex091 GAMEDIR\n",
                 reason->c_str());
    return 1;
  }
  QApplication application(argc, argv);
  const QString player = QString::fromLocal8Bit(argv[2]);
  QStringList playerArguments;
  for (int k = 3; k < argc; ++k) playerArguments << QString::fromLocal8Bit(argv[k]);

  vex::GameLibrary library(vex::GameLibrary::defaultFile());
  if (!library.load()) {
    std::fprintf(stderr, "vex091: %s could not be read; it was kept aside as .unreadable\n",
                 vex::GameLibrary::defaultFile().c_str());
  }
  vex::LibraryWindow window(library, vex::desktopLibraryActions(player, playerArguments));
  window.show();
  return application.exec();
}
