/*
 * Applies the one-byte XOR to whole buffers in place, through the header's single-byte overloads.
 */
#include "common/text_mask.h"

namespace vex {

void TextMask::apply(std::span<std::uint8_t> bytes) const {
  for (std::uint8_t& byte : bytes) byte = apply(byte);
}

void TextMask::apply(std::span<char> bytes) const {
  for (char& byte : bytes) byte = apply(byte);
}

}  // namespace vex
