// Any bytes as a BMP file.

#include "fuzz/picture_reader_fuzz.h"
#include "player/graphics/pictures/bmp_reader.h"

// Wraps readBmp in a callback for fuzzPictureReader, which receives the raw input and supplies the
// return value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vex::fuzz::fuzzPictureReader(
      data, size, {18, 22, 4}, [](auto bytes, vex::PixelBuffer& picture) { return vex::readBmp(bytes, picture); });
}
