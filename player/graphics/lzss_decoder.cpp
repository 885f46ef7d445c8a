#include "player/graphics/lzss_decoder.h"

#include <algorithm>

namespace vex {

namespace {

constexpr std::size_t windowSize = 4096;
constexpr std::size_t firstWindowPosition = 4078;

// The window is the output itself: the byte at window position p lies a
// fixed distance behind the write position, and positions never written
// since the start read as zero.
void copyReference(std::span<std::uint8_t> output, std::size_t written, std::size_t position, std::size_t length) {
  const std::size_t windowWrite = (firstWindowPosition + written) % windowSize;
  const std::size_t distance = ((windowWrite - position - 1) & (windowSize - 1)) + 1;
  std::uint8_t* out = output.data() + written;
  if (written >= distance) {
    // Byte by byte: a short distance repeats what this copy just wrote.
    const std::uint8_t* from = out - distance;
    for (std::size_t k = 0; k < length; ++k) out[k] = from[k];
    return;
  }
  for (std::size_t k = 0; k < length; ++k) {
    const std::size_t target = written + k;
    out[k] = target >= distance ? output[target - distance] : 0;
  }
}

}  // namespace

std::size_t decodeLzss(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
  std::size_t in = 0;
  std::size_t out = 0;
  unsigned flags = 0;
  while (out < output.size()) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (in >= input.size()) break;
      flags = input[in++] | 0xFF00u;
    }
    if (flags & 1) {
      if (in >= input.size()) break;
      output[out++] = input[in++];
      continue;
    }
    if (in + 1 >= input.size()) break;
    const std::uint8_t low = input[in];
    const std::uint8_t high = input[in + 1];
    in += 2;
    const std::size_t position = low | std::size_t(high & 0xF0) << 4;
    const std::size_t length = std::min<std::size_t>((high & 0x0F) + 3, output.size() - out);
    copyReference(output, out, position, length);
    out += length;
  }
  return out;
}

}  // namespace vex
