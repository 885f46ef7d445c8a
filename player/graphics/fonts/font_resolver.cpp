/*
 * Finds font files in two ways. For a face name, resolve tries a fixed path, then the candidate
 * families through fontconfig, then the nearest font. For a language, languageFonts returns a
 * sorted list of fonts with the characters each covers, which FallbackFont::has can then be asked
 * about. Both use one configuration, loaded by the first call that needs it and freed in the
 * destructor.
 */
#include "player/graphics/fonts/font_resolver.h"

#include "player/graphics/glyphs/text_style.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <system_error>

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
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(config, pattern.get(), &result));
}

// Tells a real hit from a substitute: with IPAMincho absent, fontconfig can still return some
// other font, and this comparison, which ignores case, lets resolve move on to Noto Serif CJK JP.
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
  return FontFile{reinterpret_cast<const char*>(path), index};
}

// The files of the first candidate families as Debian installs them
// (fonts-ipafont-mincho, fonts-ipafont-gothic).
std::optional<FontFile> knownFile(std::string_view sjisFaceName) {
  const char* path = sjisFaceName == TextStyle::minchoFace()   ? "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"
                     : sjisFaceName == TextStyle::gothicFace() ? "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
                                                               : nullptr;
  std::error_code error;
  // The overload taking an error_code gives false for a path that is missing or cannot be examined
  // instead of throwing, so resolve goes on to fontconfig.
  if (!path || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return FontFile{path, 0};
}

// Fallback lists stop here: a font further down is asked only for what
// none of these has, and sorting charsets of every installed font costs.
constexpr std::size_t maxFallbackFonts = 24;

Pattern languagePattern(FcConfig* config, const std::string& language, bool bold) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return nullptr;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  if (!language.empty()) FcPatternAddString(pattern.get(), FC_LANG, fcText(language));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

}  // namespace

bool FallbackFont::has(char32_t character) const {
  return characters && FcCharSetHasChar(const_cast<FcCharSet*>(characters.get()), FcChar32(character));
}

_FcConfig* FontResolver::config() const {
  if (!configLoaded_) {
    // Set whatever the outcome, and kept apart from config_, so that a failed load, which leaves
    // null, is not repeated at each call.
    configLoaded_ = true;
    config_ = FcInitLoadConfigAndFonts();
  }
  return config_;
}

FontResolver::~FontResolver() {
  if (config_) FcConfigDestroy(config_);
}

std::optional<FontFile> FontResolver::resolve(std::string_view sjisFaceName) const {
  // This needs only a look at the disk, so a hit here avoids the cost of loading the fontconfig
  // configuration.
  if (std::optional<FontFile> known = knownFile(sjisFaceName)) return known;
  FcConfig* fonts = config();
  if (!fonts) return std::nullopt;
  const std::vector<std::string> families = candidateFamilies(sjisFaceName);
  for (const std::string& family : families) {
    Pattern match = bestMatch(fonts, family);
    if (match && hasFamily(match.get(), family)) return fileOf(match.get());
  }
  Pattern fallback = bestMatch(fonts, families.empty() ? std::string() : families.front());
  return fallback ? fileOf(fallback.get()) : std::nullopt;
}

}  // namespace vex

namespace vex {

std::vector<FallbackFont> FontResolver::languageFonts(const std::string& fontconfigLanguage, bool bold) const {
  FcConfig* fonts = config();
  if (!fonts) return {};
  Pattern pattern = languagePattern(fonts, fontconfigLanguage, bold);
  if (!pattern) return {};
  FcResult result = FcResultNoMatch;
  // FcTrue trims the list: a font that adds no characters to those before it is left out, so the
  // limited places below go to fonts that widen the coverage.
  FcFontSet* sorted = FcFontSort(fonts, pattern.get(), FcTrue, nullptr, &result);
  if (!sorted) return {};
  std::vector<FallbackFont> found;
  // The limit counts fonts kept, so one skipped for lacking a file or a character set takes no
  // place.
  for (int i = 0; i < sorted->nfont && found.size() < maxFallbackFonts; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* characters = nullptr;
    std::optional<FontFile> file = fileOf(font);
    if (!file || FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) continue;
    // The character set belongs to the font's pattern, so the entry takes a reference of its own,
    // which outlives FcFontSetDestroy below and is dropped by the deleter when the last copy of
    // the entry goes.
    found.push_back({std::move(*file), std::shared_ptr<const FcCharSet>(FcCharSetCopy(characters), [](const FcCharSet* set) {
                       FcCharSetDestroy(const_cast<FcCharSet*>(set));
                     })});
  }
  FcFontSetDestroy(sorted);
  return found;
}

}  // namespace vex
