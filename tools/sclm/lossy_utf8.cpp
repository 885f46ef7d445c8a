/*
 * Converts the text in one go when all of it is valid, and otherwise character by character, so
 * only the failing ones become '?'.
 */
#include "tools/sclm/lossy_utf8.h"

#include "common/sjis.h"

namespace vex::sclm {

std::string lossyUtf8(std::string_view cp932) {
  if (auto whole = cp932ToUtf8(cp932)) {
    return *whole;
  }
  std::string utf8;
  for (std::size_t at = 0; at < cp932.size();) {
    const std::size_t next = nextCharacter(cp932, at);
    const auto character = cp932ToUtf8(cp932.substr(at, next - at));
    utf8 += character ? *character : "?";
    at = next;
  }
  return utf8;
}

}  // namespace vex::sclm
