/*
 * Fills a table of function pointers from the SDL2_mixer shared object with dlopen and dlsym, and
 * hands it out only if each listed symbol was found.
 */
#include "player/platform/sdl/audio/sdl_mixer_library.h"

#include <dlfcn.h>

namespace vex {

namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

bool resolve(SdlMixerLibrary& library) {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  bool complete = true;
#define VEX_MIXER_RESOLVE(name)                                                         \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "Mix_" #name)); \
  complete = complete && library.name != nullptr;
  VEX_MIXER_FUNCTIONS(VEX_MIXER_RESOLVE)
#undef VEX_MIXER_RESOLVE
  return complete;
}

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::load() {
  static SdlMixerLibrary library;
  // A failed attempt is remembered too, so later calls return null without trying again.
  static const bool loaded = resolve(library);
  return loaded ? &library : nullptr;
}

}  // namespace vex
