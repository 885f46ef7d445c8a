#pragma once

#include "player/graphics/glyphs/text_style.h"

#include <cstdint>

namespace vex {

class FontFace;

// A text style and the font made from it. The font is one of the faces the
// process keeps open (FontLibrary): creating it again is a look-up.
class Font : public TextStyle {
 public:
  // Weights from this one up are drawn with a synthetic bold when the
  // face has no bold of its own.
  static constexpr std::int32_t boldWeight = 600;

  // Replaces the handle with the face for faceName, weight and height
  // times `scale`. False, leaving no handle, when no font can be had.
  bool createFont(std::int32_t scale = 1);
  void deleteFont() { handle_ = nullptr; }

  FontFace* fontHandle() const { return handle_; }

 private:
  FontFace* handle_ = nullptr;
};

}  // namespace vex
