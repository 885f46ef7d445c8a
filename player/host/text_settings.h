#pragma once

// How the settings choose the drawing of text: plain or anti-aliased, and
// by which method.

#include "player/graphics/glyphs/text_style.h"
#include "player/state/settings.h"

namespace vex {

inline void applyAntialiasSettings(TextStyle& style, const Settings& settings) {
  style.antiAlias = settings.antialias ? 1 : 0;
  style.antiAliasMethod = std::int32_t(settings.antialiasMethod);
}

}  // namespace vex
