#pragma once

// SDL2_image, loaded when the first picture needs the system decoder rather
// than with the program: the library and the image libraries it brings
// (TIFF, WebP, JPEG, PNG and theirs, about 0.7 MB resident) cost a game that
// shows only BLP, BMP, CP4 and GIF pictures nothing. Loaded once, kept until
// the process ends.

#include <SDL_image.h>

namespace vex {

// The functions of SDL2_image the decoder uses, named without their IMG_
// prefix.
// clang-format off
#define VEX_IMAGE_FUNCTIONS(X) \
  X(LoadBMP_RW) \
  X(LoadJPG_RW) \
  X(LoadPNG_RW) \
  X(LoadTGA_RW)
// clang-format on

struct SdlImageLibrary {
#define VEX_IMAGE_MEMBER(name) decltype(&::IMG_##name) name = nullptr;
  VEX_IMAGE_FUNCTIONS(VEX_IMAGE_MEMBER)
#undef VEX_IMAGE_MEMBER

  // The library, loaded on the first call; null when it or one of its
  // functions is missing.
  static const SdlImageLibrary* load();
};

}  // namespace vex
