/*
 * Decodes the UTF-8 text one character at a time and appends its UTF-16 units, keeping the byte
 * offsets in step so that a unit index leads back to the source.
 */
#include "player/graphics/text/utf16_paragraph.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace vex {

Utf16Paragraph::Utf16Paragraph(std::string_view utf8) {
  units.reserve(utf8.size());
  byteOffsets.reserve(utf8.size() + 1);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto size = std::int32_t(utf8.size());
  for (std::int32_t offset = 0; offset < size;) {
    const std::int32_t start = offset;
    UChar32 character = 0;
    U8_NEXT(bytes, offset, size, character);
    if (character < 0) character = 0xFFFD;
    if (U16_LENGTH(character) == 1) {
      units.push_back(char16_t(character));
    } else {
      units.push_back(char16_t(U16_LEAD(character)));
      units.push_back(char16_t(U16_TRAIL(character)));
    }
    // Fills only the entries this character added: a 4-byte character at byte 3 gives two units,
    // both with offset 3.
    byteOffsets.resize(units.size(), std::size_t(start));
  }
  byteOffsets.push_back(utf8.size());
}

}  // namespace vex
