#pragma once

#include "player/graphics/fonts/font_face.h"
#include "player/graphics/fonts/font_resolver.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace vex {

// The process's FreeType library and every face opened through it. A face
// stays open, with its rendered glyphs, for each family, size and weight
// once asked for, so that drawing text never reopens a font file; each file
// is opened once for all its sizes. Used
// from the player's one thread only.
class FontLibrary {
 public:
  static constexpr std::int32_t maxCellHeight = 4096;

  static FontLibrary& instance();

  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The face for a Shift-JIS face name at a cell height; null when no
  // font can be found or opened, or the height is not in 1..maxCellHeight.
  FontFace* face(std::string_view sjisFaceName, std::int32_t cellHeight, bool embolden);
  // The face of a font file at a cell height; the same null cases.
  FontFace* face(const FontFile& file, std::int32_t cellHeight, bool embolden);

  // The fonts for a language, best first (FontResolver::languageFonts),
  // looked up once per language and weight.
  const std::vector<FallbackFont>& languageFonts(const std::string& fontconfigLanguage, bool bold);

 private:
  FontLibrary();

  const std::optional<FontFile>& fileFor(std::string_view sjisFaceName);
  // The file opened, once; null when it cannot be.
  std::shared_ptr<SharedFontFile> openFile(const FontFile& file);

  using FileKey = std::pair<std::string, std::int32_t>;
  using FaceKey = std::tuple<std::string, std::int32_t, std::int32_t, bool>;

  FT_Library library_ = nullptr;
  FontResolver resolver_;
  std::map<std::string, std::optional<FontFile>, std::less<>> files_;
  std::map<FileKey, std::shared_ptr<SharedFontFile>> openFiles_;
  std::map<FaceKey, std::unique_ptr<FontFace>> faces_;
  std::map<std::pair<std::string, bool>, std::vector<FallbackFont>> languageFonts_;
};

}  // namespace vex
