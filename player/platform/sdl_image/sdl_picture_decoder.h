#pragma once

#include "player/platform/picture_decoder.h"

namespace vex {

// Decodes PNG, JPEG, BMP and TGA pictures from memory with SDL2_image, each
// through its own format's loader, and GIF with giflib straight into the
// picture's memory (decodeGif), in every case once its header's size has been
// checked, so that no claimed size is allocated unchecked. Transparent parts
// (a PNG's alpha channel, a GIF's transparent colour) are shown over black.
class SdlPictureDecoder : public PictureDecoder {
 public:
  bool decode(std::span<const std::uint8_t> encoded, const PixelAllocator& allocate) override;
};

}  // namespace vex
