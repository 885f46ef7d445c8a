/*
 * Walks the text a whole character at a time and keeps those that end within the limit.
 */
#include "player/message/text_cut.h"

#include "common/sjis.h"

namespace vex {

std::string_view cutText(std::string_view text, std::size_t limit) {
  text = text.substr(0, text.find('\0'));
  std::size_t length = 0;
  while (length < text.size()) {
    const std::size_t next = nextCharacter(text, length);
    // With limit 3, two double-byte characters end at 2 and 4, so 2 bytes stay.
    if (next > limit) break;
    length = next;
  }
  return text.substr(0, length);
}

}  // namespace vex
