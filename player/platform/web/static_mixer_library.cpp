// SDL2_mixer linked into the page: a web page loads no shared objects, and
// its decoders and synthesiser come with the player's one download.

#include "player/platform/sdl/audio/sdl_mixer_library.h"

namespace vex {

namespace {

SdlMixerLibrary linked() {
  SdlMixerLibrary library;
#define VEX_MIXER_LINK(name) library.name = &::Mix_##name;
  VEX_MIXER_FUNCTIONS(VEX_MIXER_LINK)
#undef VEX_MIXER_LINK
  return library;
}

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::load() {
  static const SdlMixerLibrary library = linked();
  return &library;
}

}  // namespace vex
