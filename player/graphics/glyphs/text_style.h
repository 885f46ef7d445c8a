#pragma once

#include "player/graphics/colour.h"

#include <cstdint>
#include <string_view>

namespace vex {

enum class TextDecoration : std::uint8_t {
  None = 0,     // "なし"
  Shadow = 1,   // "影付き"
  Outline = 2,  // "縁取り"
};

// The appearance of text. The first fourteen fields are the logical font
// record of the font to create; the rest say how characters are drawn and
// laid out. Owners set the fields directly.
struct TextStyle {
  static constexpr std::size_t faceNameSize = 32;

  TextStyle();

  // The two faces the player uses, as CP932 bytes.
  static std::string_view minchoFace();  // "ＭＳ 明朝"
  static std::string_view gothicFace();  // "ＭＳ ゴシック"

  // Stores a Shift-JIS face name, cut to fit the buffer with its
  // terminator without splitting a double-byte character.
  void setFaceName(std::string_view sjisName);
  std::string_view faceNameView() const;
  bool isMincho() const { return faceNameView() == minchoFace(); }

  // Cell height in pixels: full-width characters advance by this much,
  // half-width ones by half of it.
  std::int32_t height = 24;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 600;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 128;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 2;
  std::uint8_t pitchAndFamily = 0;
  char faceName[faceNameSize] = {};

  Colour textColour = 0xFFFFFF;
  // 1: anti-aliased drawing; 0: plain text.
  std::int32_t antiAlias = 0;
  // 1: 65-level glyph bitmaps ("Win32API"); 0: 4x oversampling.
  std::int32_t antiAliasMethod = 1;
  // 1: Japanese line-breaking rules on.
  std::int32_t kinsoku = 0;
  // Extra pixels after every character.
  std::int32_t charSpacing = 0;
  // Extra pixels between lines; a line advances height + lineSpacing.
  std::int32_t lineSpacing = 2;
  TextDecoration decoration = TextDecoration::None;
  Colour decorationColour = 0;
};

}  // namespace vex
