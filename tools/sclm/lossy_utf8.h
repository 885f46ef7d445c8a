#pragma once

#include <string>
#include <string_view>

namespace vex::sclm {

// CP932 bytes as UTF-8 for the screen or the terminal; a byte or character
// with no UTF-8 form becomes '?', so a stray byte never hides the rest.
std::string lossyUtf8(std::string_view cp932);

}  // namespace vex::sclm
