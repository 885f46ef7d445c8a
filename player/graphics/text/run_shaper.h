#pragma once

#include "player/graphics/fonts/font_face.h"

#include <hb.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vex {

// A glyph as HarfBuzz shaped it, in 26.6 pixels; `cluster` is the index of
// the first UTF-16 unit of the characters it draws, within the run.
struct ShapedGlyph {
  std::uint16_t glyphIndex = 0;
  std::uint32_t cluster = 0;
  std::int32_t xAdvance = 0;
  std::int32_t xOffset = 0;
  std::int32_t yOffset = 0;
};

// A run of text in one font, script and direction.
struct ShapingRun {
  std::u16string_view text;
  const FontFile* file = nullptr;
  const FontFace* face = nullptr;
  hb_direction_t direction = HB_DIRECTION_LTR;
  hb_script_t script = HB_SCRIPT_COMMON;
  hb_language_t language = HB_LANGUAGE_INVALID;
};

// Shapes runs with HarfBuzz: kerning, ligatures, joining and marks as the
// font's OpenType tables say, glyphs in visual order (a right-to-left run's
// first glyph is its rightmost). Each font file is read once, each face
// size made once, and the glyphs of every run are kept: a page drawn
// again is a look-up. Used from the player's one thread only.
class RunShaper {
 public:
  static constexpr std::size_t maxKeptRuns = 4096;

  static RunShaper& instance();

  RunShaper() = default;
  RunShaper(const RunShaper&) = delete;
  RunShaper& operator=(const RunShaper&) = delete;
  ~RunShaper();

  const std::vector<ShapedGlyph>& shape(const ShapingRun& run);

 private:
  hb_font_t* fontFor(const FontFile& file, const FontFace& face);
  hb_face_t* faceFor(const FontFile& file);
  static std::string keyOf(const ShapingRun& run);

  std::map<std::pair<std::string, std::int32_t>, hb_face_t*> faces_;
  std::map<const FontFace*, hb_font_t*> fonts_;
  std::unordered_map<std::string, std::vector<ShapedGlyph>> runs_;
  hb_buffer_t* buffer_ = nullptr;
};

}  // namespace vex
