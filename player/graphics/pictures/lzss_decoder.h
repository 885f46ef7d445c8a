#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vex {

// Expands LZSS data with a 4096-byte window that starts out zero and is first
// written at position 4078. Each flag byte governs the next eight tokens,
// least significant bit first: 1 is a literal byte, 0 a two-byte reference
// (12-bit window position, 4-bit length - 3). Decoding stops when the output
// is full or the input holds no further complete token. Returns the number
// of bytes written; the rest of the output is left as it was.
std::size_t decodeLzss(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

}  // namespace vex
