/*
 * Converts the default face name once and keeps it static, so the returned view stays valid.
 */
#include "player/state/settings.h"

#include "common/sjis.h"

namespace vex {

std::string_view Settings::defaultFontFace() {
  static const Cp932Text kMincho{"ＭＳ 明朝"};
  return kMincho;
}

}  // namespace vex
