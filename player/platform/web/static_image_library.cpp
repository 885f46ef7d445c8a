// SDL2_image linked into the page: a web page loads no shared objects.

#include "player/platform/sdl_image/sdl_image_library.h"

namespace vex {

namespace {

SdlImageLibrary linked() {
  SdlImageLibrary library;
#define VEX_IMAGE_LINK(name) library.name = &::IMG_##name;
  VEX_IMAGE_FUNCTIONS(VEX_IMAGE_LINK)
#undef VEX_IMAGE_LINK
  return library;
}

}  // namespace

const SdlImageLibrary* SdlImageLibrary::load() {
  static const SdlImageLibrary library = linked();
  return &library;
}

}  // namespace vex
