// In a page MIDI plays through SDL_mixer's Timidity (FluidSynth needs glib,
// which has no web build), with the General MIDI instruments packed beside
// the game and named by TIMIDITY_CFG.

#include "player/platform/sdl/audio/general_midi.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vex {

bool prepareGeneralMidi() {
  const char* config = std::getenv("TIMIDITY_CFG");
  std::error_code error;
  return config && std::filesystem::is_regular_file(config, error);
}

}  // namespace vex
