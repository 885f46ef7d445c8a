/*
 * Makes texts fit for HTML content and double-quoted attributes; single quotes pass through
 * unescaped.
 */
#include "authoring/storyboard/html_text.h"

#include "common/sjis.h"

namespace vex {

std::string escapeHtml(std::string_view utf8) {
  std::string escaped;
  escaped.reserve(utf8.size());
  // Going byte by byte is sound because UTF-8 never uses ASCII bytes inside a multi-byte
  // character.
  for (const char c : utf8) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return escaped;
}

std::string shiftJisHtml(std::string_view shiftJis) { return escapeHtml(cp932ToUtf8Lossy(shiftJis)); }

}  // namespace vex
