// Any bytes as a CP4 file; and its compressed part through both LZSS
// decoders, the player's and the plain ring decoder of the tests, which
// must agree byte for byte however damaged the data.

#include "fuzz/picture_reader_fuzz.h"
#include "player/graphics/pictures/cp4_reader.h"
#include "player/graphics/pictures/lzss_decoder.h"
#include "player/graphics/pictures/tests/ring_lzss_decoder.h"

#include <vector>

namespace {

constexpr std::size_t kHeaderSize = 8;

void compareDecoders(std::span<const std::uint8_t> file, std::size_t outputSize) {
  const std::span<const std::uint8_t> compressed = file.subspan(std::min(file.size(), kHeaderSize));
  std::vector<std::uint8_t> expected(outputSize, 0xA5);
  std::vector<std::uint8_t> actual(outputSize, 0xA5);
  if (vex::decodeLzss(compressed, actual) != vex::decodeLzssWithRing(compressed, expected) || actual != expected)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  std::size_t pictureBytes = 0;
  vex::fuzz::fuzzPictureReader(data, size, {3, 5, 2}, [&](auto bytes, vex::PixelBuffer& picture) {
    const bool read = vex::readCp4(bytes, picture);
    pictureBytes = picture.byteSize();
    return read;
  });
  // The picture's size, or else room for everything the data could expand to.
  compareDecoders(file, pictureBytes ? pictureBytes : 9 * size);
  return 0;
}
