// In a browser the fonts are the page's own: the Mincho and Gothic files
// packed beside the game (cut to the characters it uses), at fixed places.
// Any other face name is drawn in Gothic, as fontconfig's best match for a
// Japanese face not installed would be.

#include "player/graphics/fonts/font_resolver.h"
#include "player/graphics/glyphs/text_style.h"

namespace vex {

namespace {

constexpr const char* kMinchoFile = "/fonts/ipam.ttf";
constexpr const char* kGothicFile = "/fonts/ipag.ttf";

}  // namespace

_FcConfig* FontResolver::config() const { return nullptr; }

FontResolver::~FontResolver() = default;

std::optional<FontFile> FontResolver::resolve(std::string_view sjisFaceName) const {
  if (sjisFaceName == TextStyle::minchoFace()) return FontFile{kMinchoFile, 0};
  return FontFile{kGothicFile, 0};
}

}  // namespace vex
