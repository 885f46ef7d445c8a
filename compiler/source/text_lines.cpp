/*
 * Splits a byte buffer into lines and joins lines back into bytes. Splitting copies no text: the
 * views point into the buffer, which must outlive them.
 */
#include "compiler/source/text_lines.h"

namespace vex::sclm {

std::vector<std::string_view> splitTextLines(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    // Only a CR right before the LF is dropped; `end > start` keeps an empty line from looking at
    // the byte before it.
    if (end == std::string_view::npos) {
      end = text.size();
    } else if (end > start && text[end - 1] == '\r') {
      --end;
    }
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

std::vector<std::uint8_t> joinTextLines(std::span<const std::string_view> lines) {
  std::vector<std::uint8_t> bytes;
  for (const std::string_view line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  return bytes;
}

}  // namespace vex::sclm
