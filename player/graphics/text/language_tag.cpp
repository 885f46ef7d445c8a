#include "player/graphics/text/language_tag.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vex {

namespace {

constexpr std::array<std::string_view, 11> rightToLeftLanguages{"ar", "arc", "dv", "fa", "he", "iw",
                                                                 "ks", "ps", "sd", "ur", "yi"};

// The tag without a gettext modifier ("@latin") or encoding (".UTF-8").
std::string_view withoutSuffixes(std::string_view tag) {
  return tag.substr(0, std::min(tag.find('@'), tag.find('.')));
}

}  // namespace

LanguageTag::LanguageTag(std::string_view tag) {
  const std::string_view base = withoutSuffixes(tag);
  for (const char c : base) {
    const bool separator = c == '_' || c == '-';
    icuLocale_ += separator ? '_' : c;
    fontconfigLanguage_ += separator ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
  }
  const std::string_view primary = std::string_view(fontconfigLanguage_).substr(0, fontconfigLanguage_.find('-'));
  rightToLeft_ = std::find(rightToLeftLanguages.begin(), rightToLeftLanguages.end(), primary) != rightToLeftLanguages.end();
  // A Latin or Cyrillic spelling of such a language runs left to right.
  if (fontconfigLanguage_.find("-latn") != std::string::npos || tag.find("@latin") != std::string_view::npos)
    rightToLeft_ = false;
}

}  // namespace vex
