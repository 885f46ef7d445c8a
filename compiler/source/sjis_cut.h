#pragma once

#include <cstddef>
#include <string_view>

namespace vex::sclm {

// The longest prefix of a Shift-JIS text that fits in `maxBytes` without
// splitting a double-byte character.
std::string_view cutSjis(std::string_view text, std::size_t maxBytes);

}  // namespace vex::sclm
