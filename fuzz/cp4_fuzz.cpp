// Any bytes as a CP4 file.

#include "fuzz/picture_reader_fuzz.h"
#include "player/graphics/cp4_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vex::fuzz::fuzzPictureReader(
      data, size, {3, 5, 2}, [](auto bytes, vex::PixelBuffer& picture) { return vex::readCp4(bytes, picture); });
}
