#include "player/platform/sdl/audio/general_midi.h"

#include "player/platform/sdl/audio/sdl_mixer_library.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace vex {
namespace {

// General MIDI soundfonts as Debian installs them, the preferred first.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

bool isFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Tells SDL_mixer which soundfont FluidSynth loads; a user's SDL_SOUNDFONTS
// wins.  False when no General MIDI soundfont is at hand.
bool prepareGeneralMidi() {
  const char* fromUser = SDL_getenv("SDL_SOUNDFONTS");
  if (fromUser && *fromUser) {
    return true;
  }
  for (const char* path : kSoundFonts) {
    if (isFile(path)) {
      return mixer().SetSoundFonts(path) != 0;
    }
  }
  return false;
}

}  // namespace vex
