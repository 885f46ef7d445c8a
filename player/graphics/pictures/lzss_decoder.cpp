#include "player/graphics/pictures/lzss_decoder.h"

#include <algorithm>
#include <cstring>

namespace vex {

namespace {

constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kFirstWindowPosition = 4078;
constexpr std::size_t kLongestReference = 18;
// A flag byte and its eight tokens: at most 17 bytes in, 8 x 18 out.
constexpr std::size_t kGroupInput = 1 + 8 * 2;
constexpr std::size_t kGroupOutput = 8 * kLongestReference;

template <std::size_t n>
void copyBlock(std::uint8_t* to, const std::uint8_t* from) {
  std::uint8_t block[n];
  std::memcpy(block, from, n);
  std::memcpy(to, block, n);
}

// length (at most 18) bytes that do not overlap their source, from 4 on in
// two blocks of a fixed size that together cover them exactly.
void copyApart(std::uint8_t* to, const std::uint8_t* from, std::size_t length) {
  if (length >= 16) {
    copyBlock<16>(to, from);
    copyBlock<16>(to + length - 16, from + length - 16);
  } else if (length >= 8) {
    copyBlock<8>(to, from);
    copyBlock<8>(to + length - 8, from + length - 8);
  } else if (length >= 4) {
    copyBlock<4>(to, from);
    copyBlock<4>(to + length - 4, from + length - 4);
  } else {
    for (std::size_t k = 0; k < length; ++k) to[k] = from[k];
  }
}

// The window is the output itself: window position p holds the byte
// written a fixed distance (1 to 4096) behind the write position, and
// positions never written since the start read as zero.
void copyReference(std::uint8_t* start, std::uint8_t* out, std::size_t position, std::size_t length) {
  const std::size_t written = std::size_t(out - start);
  const std::size_t windowWrite = (kFirstWindowPosition + written) % kWindowSize;
  const std::size_t distance = ((windowWrite - position - 1) & (kWindowSize - 1)) + 1;
  if (written < distance) {
    // Near the start: the bytes before the output's first are zeros.
    for (std::size_t k = 0; k < length; ++k) out[k] = written + k >= distance ? start[written + k - distance] : 0;
    return;
  }
  const std::uint8_t* from = out - distance;
  if (distance >= length) {
    copyApart(out, from, length);
  } else if (distance == 1) {
    std::memset(out, *from, length);
  } else if (distance >= 8) {
    // Each block of 8 reads only bytes written before it; the last one,
    // placed at the end, rewrites some of them with the same values.
    for (std::size_t k = 0; k + 8 <= length; k += 8) copyBlock<8>(out + k, from + k);
    copyBlock<8>(out + length - 8, from + length - 8);
  } else {
    // A short repeat: byte by byte, each reading what this copy just wrote.
    for (std::size_t k = 0; k < length; ++k) out[k] = from[k];
  }
}

std::size_t positionOf(const std::uint8_t* token) { return token[0] | std::size_t(token[1] & 0xF0) << 4; }
std::size_t lengthOf(const std::uint8_t* token) { return (token[1] & 0x0F) + 3; }

}  // namespace

std::size_t decodeLzss(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
  const std::uint8_t* in = input.data();
  const std::uint8_t* const inEnd = in + input.size();
  std::uint8_t* const start = output.data();
  std::uint8_t* out = start;
  std::uint8_t* const end = start + output.size();

  // Whole groups of eight tokens while neither end is in reach: no checks.
  while (std::size_t(inEnd - in) >= kGroupInput && std::size_t(end - out) >= kGroupOutput) {
    unsigned flags = *in++;
    for (int token = 0; token < 8; ++token, flags >>= 1) {
      if (flags & 1) {
        *out++ = *in++;
        continue;
      }
      const std::size_t length = lengthOf(in);
      copyReference(start, out, positionOf(in), length);
      in += 2;
      out += length;
    }
  }

  // The last groups, token by token, each checked against both ends.
  unsigned flags = 0;
  while (out < end) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (in >= inEnd) break;
      flags = *in++ | 0xFF00u;
    }
    if (flags & 1) {
      if (in >= inEnd) break;
      *out++ = *in++;
      continue;
    }
    if (inEnd - in < 2) break;
    const std::size_t length = std::min(lengthOf(in), std::size_t(end - out));
    copyReference(start, out, positionOf(in), length);
    in += 2;
    out += length;
  }
  return std::size_t(out - start);
}

}  // namespace vex
