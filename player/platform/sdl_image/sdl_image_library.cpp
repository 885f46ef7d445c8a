/*
 * Opens the shared library at run time and fills a table of function pointers from it, one macro
 * list giving both the member names and the symbols to look up.
 */
#include "player/platform/sdl_image/sdl_image_library.h"

#include <dlfcn.h>

namespace vex {

namespace {

constexpr const char* kLibraryName = "libSDL2_image-2.0.so.0";

bool resolve(SdlImageLibrary& library) {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  bool complete = true;
#define VEX_IMAGE_RESOLVE(name)                                                         \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "IMG_" #name)); \
  complete = complete && library.name != nullptr;
  VEX_IMAGE_FUNCTIONS(VEX_IMAGE_RESOLVE)
#undef VEX_IMAGE_RESOLVE
  return complete;
}

}  // namespace

const SdlImageLibrary* SdlImageLibrary::load() {
  static SdlImageLibrary library;
  // Runs once, even with several threads calling; a failure is remembered too, so later calls
  // return null without trying again.
  static const bool loaded = resolve(library);
  return loaded ? &library : nullptr;
}

}  // namespace vex
