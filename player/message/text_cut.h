#pragma once

#include <cstddef>
#include <string_view>

namespace vex {

// The text up to its first NUL byte, cut to at most `limit` bytes without
// splitting a double-byte Shift-JIS character.
std::string_view cutText(std::string_view text, std::size_t limit);

}  // namespace vex
