/*
 * Builds the quoted form byte by byte; UTF-8 sequences pass through unchanged.
 */
#include "translation/po_file.h"

#include <cstdint>

namespace vex::sclm {

std::string poQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        // The cast matters where char is signed: UTF-8 bytes would be negative there and pass for
        // control characters.
        if (std::uint8_t(c) < 0x20 || c == 0x7F) {
          const auto byte = std::uint8_t(c);
          // Padded to three octal digits, so a digit after it cannot join the escape: 0x7F becomes
          // \177.
          quoted += {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
        } else {
          quoted.push_back(c);
        }
    }
  }
  return quoted + "\"";
}

}  // namespace vex::sclm
