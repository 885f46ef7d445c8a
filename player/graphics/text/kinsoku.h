#pragma once

#include <cstdint>

namespace vex {

// The Japanese line-breaking tables, as character codes: a one-byte
// character is its byte, a two-byte one lead * 256 + trail. Full-width and
// half-width forms are both listed.
class Kinsoku {
 public:
  // Opening brackets: may not end a line.
  static bool isLineEndForbidden(std::uint16_t code);
  // Closing punctuation: may not start a line.
  static bool isLineStartForbidden(std::uint16_t code);
};

}  // namespace vex
