/*
 * Finds faces through a chain of maps, each filled on first request: face name to font file, font
 * file to open file, and file with height and boldness to sized face. Failures are stored too, as
 * an empty optional or a null pointer, so a font that could not be had is not searched for or
 * opened again.
 */
#include "player/graphics/fonts/font_library.h"

namespace vex {

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FontLibrary::~FontLibrary() {
  // The order matters: a face's destructor calls FT_Done_Size on a size of the FT_Face its shared
  // file holds, so faces go before files, and both before the library they were opened with.
  faces_.clear();
  openFiles_.clear();
  if (library_) FT_Done_FreeType(library_);
}

FontFace* FontLibrary::face(std::string_view sjisFaceName, std::int32_t cellHeight, bool embolden) {
  if (!library_ || cellHeight <= 0 || cellHeight > maxCellHeight) return nullptr;
  const std::optional<FontFile>& file = fileFor(sjisFaceName);
  if (!file) return nullptr;
  return face(*file, cellHeight, embolden);
}

FontFace* FontLibrary::face(const FontFile& file, std::int32_t cellHeight, bool embolden) {
  if (!library_ || cellHeight <= 0 || cellHeight > maxCellHeight) return nullptr;
  FaceKey key{file.path, file.index, cellHeight, embolden};
  auto found = faces_.find(key);
  if (found == faces_.end()) {
    found = faces_.emplace(std::move(key), FontFace::open(openFile(file), cellHeight, embolden)).first;
  }
  return found->second.get();
}

const std::vector<FallbackFont>& FontLibrary::languageFonts(const std::string& fontconfigLanguage, bool bold) {
  auto key = std::make_pair(fontconfigLanguage, bold);
  auto found = languageFonts_.find(key);
  if (found == languageFonts_.end()) {
    found = languageFonts_.emplace(std::move(key), resolver_.languageFonts(fontconfigLanguage, bold)).first;
  }
  return found->second;
}

std::shared_ptr<SharedFontFile> FontLibrary::openFile(const FontFile& file) {
  const FileKey key{file.path, file.index};
  auto found = openFiles_.find(key);
  if (found == openFiles_.end())
    found = openFiles_.emplace(key, SharedFontFile::open(library_, file.path, file.index)).first;
  return found->second;
}

const std::optional<FontFile>& FontLibrary::fileFor(std::string_view sjisFaceName) {
  // The map's std::less<> lets the view be looked up as it is; a string is built only on a miss.
  auto found = files_.find(sjisFaceName);
  if (found == files_.end()) {
    found = files_.emplace(std::string(sjisFaceName), resolver_.resolve(sjisFaceName)).first;
  }
  return found->second;
}

}  // namespace vex
