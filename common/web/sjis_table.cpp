// The CP932 conversions of a C library whose iconv has no CP932: from
// glibc's tables.

#include "common/cp932_table.h"
#include "common/sjis.h"

namespace vex {

std::optional<std::string> cp932ToUtf8(std::string_view cp932) { return cp932ToUtf8ByTable(cp932); }

std::optional<std::string> utf8ToCp932(std::string_view utf8) { return utf8ToCp932ByTable(utf8); }

}  // namespace vex
