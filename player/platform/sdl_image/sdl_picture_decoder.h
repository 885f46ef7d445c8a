#pragma once

#include "player/platform/picture_decoder.h"

namespace vex {

// Decodes pictures from memory with SDL2_image. Transparent parts (a PNG's
// alpha channel, a GIF's transparent colour) are shown over black.
class SdlPictureDecoder : public PictureDecoder {
 public:
  bool decode(std::span<const std::uint8_t> encoded, DecodedPicture& picture) override;
};

}  // namespace vex
