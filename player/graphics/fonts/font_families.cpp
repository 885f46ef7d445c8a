// The families a face name stands for, shared by every way of finding fonts.

#include "common/sjis.h"
#include "player/graphics/fonts/font_resolver.h"
#include "player/graphics/glyphs/text_style.h"

namespace vex {

std::vector<std::string> FontResolver::candidateFamilies(std::string_view sjisFaceName) {
  if (sjisFaceName == TextStyle::minchoFace()) return {"IPAMincho", "Noto Serif CJK JP"};
  if (sjisFaceName == TextStyle::gothicFace()) return {"IPAGothic", "Noto Sans CJK JP"};
  std::optional<std::string> utf8 = cp932ToUtf8(sjisFaceName);
  if (!utf8 || utf8->empty()) return {};
  return {*utf8};
}

}  // namespace vex
