// A page's player shows its own texts in their original Japanese only: no
// interface catalogue is packed, so no translation is ever looked up, and
// the engine that lays out translated text (HarfBuzz, ICU's line breaking
// and bidi, fontconfig's fallback fonts) is left out of the web build, ICU's
// data alone being ten times the size of a packed game.  The two calls the
// rest of the player links against stay, answering that there is nothing
// to lay out and no fallback font.

#include "player/graphics/fonts/font_resolver.h"
#include "player/graphics/text/text_layout.h"

namespace vex {

TextLayout layoutParagraph(std::string_view, const LayoutRequest& request) {
  TextLayout layout;
  layout.cellHeight = request.cellHeight;
  return layout;
}

bool FallbackFont::has(char32_t) const { return false; }

std::vector<FallbackFont> FontResolver::languageFonts(const std::string&, bool) const { return {}; }

}  // namespace vex
