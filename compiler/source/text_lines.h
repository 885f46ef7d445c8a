#pragma once

// The tools' settings files are text files of lines ended by CR LF.  A bare
// LF is accepted as a line end too, so files edited on Linux still read.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vex::sclm {

// The lines of a file, their line ends removed.  A last line without a line
// end counts; an empty file has no lines.
std::vector<std::string_view> splitTextLines(std::span<const std::uint8_t> bytes);
// Every line followed by CR LF.
std::vector<std::uint8_t> joinTextLines(std::span<const std::string_view> lines);

}  // namespace vex::sclm
