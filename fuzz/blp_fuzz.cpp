// Any bytes as a BLP file.

#include "fuzz/picture_reader_fuzz.h"
#include "player/graphics/pictures/blp_reader.h"

// Passes the input to fuzzPictureReader with readBlp as the callback, and returns its result to
// libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vex::fuzz::fuzzPictureReader(
      data, size, {2, 4, 2}, [](auto bytes, vex::PixelBuffer& picture) { return vex::readBlp(bytes, picture); });
}
