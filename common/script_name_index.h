#pragma once

// The player finds a script by name as the first directory entry whose name
// equals the wanted one over the shorter of the two lengths, ASCII letter
// case ignored.  Answering that for every entry of a directory one entry at
// a time takes time quadratic in the entries; this answers it for all of
// them at once, in one sort.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vex {

inline constexpr std::uint32_t kNoMatchingName = UINT32_MAX;

// For each name, the position of the first name that matches it as above
// (the name's own position when no earlier one does); kNoMatchingName for
// an empty name, which matches nothing.
std::vector<std::uint32_t> firstMatchingNames(std::span<const std::string_view> names);

}  // namespace vex
