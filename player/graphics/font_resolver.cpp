/*
 * Resolves a Shift-JIS face name to a font file and face index in stages: candidateFamilies turns
 * the name into family names, bestMatch asks fontconfig for the nearest font to each, and
 * hasFamily rejects an answer of another family. When no candidate passes, the nearest font to the
 * first one is taken. The configuration loaded in the constructor serves these searches and is
 * freed in the destructor.
 */
#include "player/graphics/font_resolver.h"

#include "common/sjis.h"
#include "player/graphics/text_style.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace vex {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

Pattern bestMatch(FcConfig* config, const std::string& family) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  if (!family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, fcText(family));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Both substitutions have to run before FcFontMatch: the first applies the configured rules to
  // the pattern, the second fills in properties still unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(config, pattern.get(), &result));
}

// FcFontMatch answers with the closest font even when the family is not installed, so the answer
// is checked by name. A font can carry several family names, hence the loop.
bool hasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, fcText(family)) == 0) return true;
  }
  return false;
}

std::optional<FontFile> fileOf(FcPattern* match) {
  FcChar8* path = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  // The path belongs to the pattern, so it is copied into the FontFile before the caller's Pattern
  // is destroyed.
  return FontFile{reinterpret_cast<const char*>(path), index};
}

}  // namespace

FontResolver::FontResolver() : config_(FcInitLoadConfigAndFonts()) {}

FontResolver::~FontResolver() {
  if (config_) FcConfigDestroy(config_);
}

std::vector<std::string> FontResolver::candidateFamilies(std::string_view sjisFaceName) {
  if (sjisFaceName == TextStyle::minchoFace()) return {"IPAMincho", "Noto Serif CJK JP"};
  if (sjisFaceName == TextStyle::gothicFace()) return {"IPAGothic", "Noto Sans CJK JP"};
  std::optional<std::string> utf8 = cp932ToUtf8(sjisFaceName);
  if (!utf8 || utf8->empty()) return {};
  return {*utf8};
}

std::optional<FontFile> FontResolver::resolve(std::string_view sjisFaceName) const {
  if (!config_) return std::nullopt;
  const std::vector<std::string> families = candidateFamilies(sjisFaceName);
  for (const std::string& family : families) {
    Pattern match = bestMatch(config_, family);
    if (match && hasFamily(match.get(), family)) return fileOf(match.get());
  }
  Pattern fallback = bestMatch(config_, families.empty() ? std::string() : families.front());
  return fallback ? fileOf(fallback.get()) : std::nullopt;
}

}  // namespace vex
