#include "player/app/start_failure_notice.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>

namespace vex {

void reportStartFailure(const std::string& message) {
  std::fprintf(stderr, "vex091: %s\n", message.c_str());
  if (isatty(STDERR_FILENO)) return;
  // Without a display there is nobody to show it to: SDL says so and returns.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "VEX-091 Player", message.c_str(), nullptr);
}

}  // namespace vex
