/*
 * Shortens a Shift-JIS text to a byte limit at a character boundary, returning a view into the
 * same text.
 */
#include "compiler/source/sjis_cut.h"

#include "common/sjis.h"

namespace vex::sclm {

std::string_view cutSjis(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) {
    return text;
  }
  // Characters are stepped from the start because a trail byte alone can look like a lead byte.
  // With two double-byte characters and a limit of 3, end reaches 2, the next would be 4, and 2
  // bytes are kept.
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = nextCharacter(text, end);
    if (next > maxBytes) {
      break;
    }
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace vex::sclm
