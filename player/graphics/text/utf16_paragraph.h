#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// UTF-8 text as the UTF-16 that ICU and HarfBuzz work in, with the byte
// offset each unit came from. A byte that starts no valid UTF-8 sequence
// reads as U+FFFD.
struct Utf16Paragraph {
  explicit Utf16Paragraph(std::string_view utf8);

  std::u16string units;
  // byteOffsets[i]: the offset of unit i's character; one more entry, the
  // text's size, for the end.
  std::vector<std::size_t> byteOffsets;

  std::int32_t length() const { return std::int32_t(units.size()); }
};

}  // namespace vex
