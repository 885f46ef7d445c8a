// Any bytes as a CP4 file: the reader either refuses them or builds a
// picture, and never reads or writes outside its buffers.

#include "player/graphics/cp4_reader.h"

#include <cstddef>
#include <cstdint>

namespace {

std::uint32_t littleEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// Pictures of up to 16384 x 16384 are real, but zero-filling such a buffer
// on every run would leave little time for anything else.
bool isTooLargeToFuzz(const std::uint8_t* data, std::size_t size) {
    if (size < 7) return false;
    return std::uint64_t(littleEndian(data + 3, 2) & 0xFFFFFF) * (littleEndian(data + 5, 2) & 0xFFFFFF) > 1024 * 1024;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (isTooLargeToFuzz(data, size)) return 0;
    vex::PixelBuffer picture;
    if (vex::readCp4({data, size}, picture) && picture.byteSize() > 0) {
        // Touch the last pixel so that a wrongly sized buffer shows.
        volatile std::uint8_t last = picture.pixels()[picture.byteSize() - 1];
        (void)last;
    }
    return 0;
}
