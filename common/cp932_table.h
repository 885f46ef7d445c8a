#pragma once

// CP932 conversions from tables, for C libraries whose iconv has no CP932
// (the web's has Shift_JIS only, which lacks the NEC and IBM extensions and
// maps the backslash and the tilde otherwise).  The tables are glibc's own,
// so both ways give what glibc's "CP932" gives, byte for byte: the whole
// input or nullopt.

#include <optional>
#include <string>
#include <string_view>

namespace vex {

std::optional<std::string> cp932ToUtf8ByTable(std::string_view cp932);
std::optional<std::string> utf8ToCp932ByTable(std::string_view utf8);

}  // namespace vex
