/*
 * Turns a run of UTF-16 text into positioned glyphs through three caches: font file to face, sized
 * FontFace to font, and run to glyphs. A call looks in the last first; only a run not kept there
 * goes on to the other two and the one reused buffer.
 */
#include "player/graphics/text/run_shaper.h"

namespace vex {

RunShaper& RunShaper::instance() {
  static RunShaper shaper;
  return shaper;
}

RunShaper::~RunShaper() {
  for (auto& [face, font] : fonts_) hb_font_destroy(font);
  for (auto& [file, face] : faces_) hb_face_destroy(face);
  if (buffer_) hb_buffer_destroy(buffer_);
}

hb_face_t* RunShaper::faceFor(const FontFile& file) {
  auto key = std::make_pair(file.path, file.index);
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second;
  // A file that cannot be read gives HarfBuzz's empty face, which shapes
  // every character as glyph 0.
  hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
  hb_face_t* face = hb_face_create(blob, unsigned(file.index));
  // The face holds its own reference to the blob, so this one can go at once.
  hb_blob_destroy(blob);
  return faces_.emplace(std::move(key), face).first->second;
}

// Fonts are kept by the address of the FontFace, so a face must keep its address and size while
// the shaper is used.
hb_font_t* RunShaper::fontFor(const FontFile& file, const FontFace& face) {
  auto found = fonts_.find(&face);
  if (found != fonts_.end()) return found->second;
  hb_font_t* font = hb_font_create(faceFor(file));
  // Positions come out in 26.6 pixels, the size FreeType draws the face at.
  hb_font_set_scale(font, int(face.emSize()), int(face.emSize()));
  return fonts_.emplace(&face, font).first->second;
}

// The raw bytes of the text come first and fields of fixed size follow, so texts of different
// lengths cannot give one key. HarfBuzz interns languages, so comparing the pointer is enough.
std::string RunShaper::keyOf(const ShapingRun& run) {
  std::string key(reinterpret_cast<const char*>(run.text.data()), run.text.size() * sizeof(char16_t));
  const auto append = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
  append(run.face);
  append(run.direction);
  append(run.script);
  append(run.language);
  return key;
}

const std::vector<ShapedGlyph>& RunShaper::shape(const ShapingRun& run) {
  std::string key = keyOf(run);
  auto found = runs_.find(key);
  if (found != runs_.end()) return found->second;
  // Emptying the map ends the references handed out before; adding a run does not, as
  // unordered_map leaves its elements in place.
  if (runs_.size() >= maxKeptRuns) runs_.clear();

  if (!buffer_) buffer_ = hb_buffer_create();
  hb_buffer_clear_contents(buffer_);
  hb_buffer_add_utf16(buffer_, reinterpret_cast<const std::uint16_t*>(run.text.data()), int(run.text.size()), 0,
                      int(run.text.size()));
  hb_buffer_set_direction(buffer_, run.direction);
  hb_buffer_set_script(buffer_, run.script);
  hb_buffer_set_language(buffer_, run.language);
  hb_shape(fontFor(*run.file, *run.face), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds the glyph index, no longer the character.
    glyphs[i] = {std::uint16_t(infos[i].codepoint), infos[i].cluster, positions[i].x_advance, positions[i].x_offset,
                 positions[i].y_offset};
  }
  return runs_.emplace(std::move(key), std::move(glyphs)).first->second;
}

}  // namespace vex
