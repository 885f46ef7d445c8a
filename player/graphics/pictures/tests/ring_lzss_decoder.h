#pragma once

// The LZSS decoder in its plainest form, a 4096-byte ring beside the
// output, kept as the reference that the player's decoder (which reads its
// references from the output itself) must match byte for byte: the tests
// and the CP4 fuzz target compare the two.

#include <cstddef>
#include <cstdint>
#include <span>

namespace vex {

// Same contract as decodeLzss.
std::size_t decodeLzssWithRing(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

}  // namespace vex
