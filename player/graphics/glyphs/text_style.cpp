/*
 * Keeps the face name in a fixed, zero-padded buffer; the built-in names are static, so views of
 * them stay valid.
 */
#include "player/graphics/glyphs/text_style.h"

#include "common/sjis.h"

#include <algorithm>
#include <cstring>

namespace vex {

TextStyle::TextStyle() { setFaceName(gothicFace()); }

std::string_view TextStyle::minchoFace() {
  static const Cp932Text name{"ＭＳ 明朝"};
  return name;
}

std::string_view TextStyle::gothicFace() {
  static const Cp932Text name{"ＭＳ ゴシック"};
  return name;
}

void TextStyle::setFaceName(std::string_view sjisName) {
  std::size_t length = 0;
  while (length < sjisName.size()) {
    const std::size_t next = nextCharacter(sjisName, length);
    // `next` is the end of the whole character, so one that would pass byte 31 is left out
    // entirely.
    if (next > faceNameSize - 1 || sjisName[length] == '\0') break;
    length = next;
  }
  // Clearing first supplies the terminator, so sjisName must not point into faceName.
  std::memset(faceName, 0, faceNameSize);
  std::memcpy(faceName, sjisName.data(), length);
}

std::string_view TextStyle::faceNameView() const {
  const char* end = std::find(faceName, faceName + faceNameSize, '\0');
  return std::string_view(faceName, std::size_t(end - faceName));
}

}  // namespace vex
