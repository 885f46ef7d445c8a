/*
 * Expands an LZSS stream until the output is full or the input runs out, and returns the number of
 * bytes written; the rest of the output is left untouched.
 */
#include "player/graphics/pictures/tests/ring_lzss_decoder.h"

#include <array>

namespace vex {

std::size_t decodeLzssWithRing(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
  std::array<std::uint8_t, 4096> ring{};
  std::size_t ringWrite = 4078;
  std::size_t in = 0;
  std::size_t out = 0;
  // Writes each byte to the output and the ring at once, so a reference may overlap the bytes it
  // is producing.
  const auto emit = [&](std::uint8_t byte) {
    output[out++] = byte;
    ring[ringWrite] = byte;
    ringWrite = (ringWrite + 1) % ring.size();
  };
  unsigned flags = 0;
  int flagsLeft = 0;
  while (out < output.size()) {
    if (flagsLeft == 0) {
      if (in >= input.size()) break;
      flags = input[in++];
      flagsLeft = 8;
    }
    const bool literal = flags & 1;
    flags >>= 1;
    --flagsLeft;
    if (literal) {
      if (in >= input.size()) break;
      emit(input[in++]);
      continue;
    }
    if (in + 2 > input.size()) break;
    // The position has 12 bits, the upper four from the second byte's high half; its low half
    // gives lengths of 3 to 18. EE F0 means position 4078, length 3.
    const std::size_t position = input[in] + (input[in + 1] & 0xF0) * 16;
    const std::size_t length = (input[in + 1] & 0x0F) + 3;
    in += 2;
    for (std::size_t k = 0; k < length && out < output.size(); ++k) emit(ring[(position + k) % ring.size()]);
  }
  return out;
}

}  // namespace vex
