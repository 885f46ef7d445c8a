#pragma once

#include "player/graphics/fonts/font_face.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _FcConfig;

namespace vex {

// Finds the font file for a face name through fontconfig. The two Windows
// faces the player asks for have no fontconfig alias, so they are mapped to
// comparable Mincho and Gothic families first (IPA, then Noto CJK).  Where
// the IPA files are where Debian installs them, they are taken without
// asking fontconfig, whose configuration is loaded only when a face is
// looked for elsewhere: loading it costs more than the whole rest of the
// player's start.
class FontResolver {
 public:
  FontResolver() = default;
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;
  ~FontResolver();

  // The families tried for a Shift-JIS face name, best first.
  static std::vector<std::string> candidateFamilies(std::string_view sjisFaceName);

  // The first candidate family that is installed; else fontconfig's best
  // match for the name among fonts that cover Japanese. Nullopt when
  // there is no font at all.
  std::optional<FontFile> resolve(std::string_view sjisFaceName) const;

 private:
  // The system's font configuration, loaded on first use; null if it fails.
  _FcConfig* config() const;

  mutable _FcConfig* config_ = nullptr;
  mutable bool configLoaded_ = false;
};

}  // namespace vex
