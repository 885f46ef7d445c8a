#pragma once

#include "player/graphics/fonts/font_face.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _FcConfig;
struct _FcCharSet;

namespace vex {

// A font for a language and the characters it has.
struct FallbackFont {
  FontFile file;
  std::shared_ptr<const _FcCharSet> characters;

  bool has(char32_t character) const;
};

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

  // The scalable sans-serif fonts fontconfig sorts first for a language
  // (an RFC 3066 code as fontconfig writes it: "en", "zh-cn", "ar"), best
  // first, bold ones first when asked: the first one that has a character
  // draws it. Empty when there is no font at all.
  std::vector<FallbackFont> languageFonts(const std::string& fontconfigLanguage, bool bold) const;

 private:
  // The system's font configuration, loaded on first use; null if it fails.
  _FcConfig* config() const;

  mutable _FcConfig* config_ = nullptr;
  mutable bool configLoaded_ = false;
};

}  // namespace vex
