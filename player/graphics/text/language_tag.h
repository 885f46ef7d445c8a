#pragma once

#include <string>
#include <string_view>

namespace vex {

// A language as a translation names it: a gettext code ("en", "pt_BR",
// "zh_CN", "sr@latin") or a BCP 47 tag ("zh-Hant-TW"), spelled as each
// library that takes it wants it.
class LanguageTag {
 public:
  explicit LanguageTag(std::string_view tag);

  // "zh_Hant_TW": ICU's locale identifier.
  const std::string& icuLocale() const { return icuLocale_; }
  // "zh-hant-tw": fontconfig's and HarfBuzz's lower-case RFC 3066 form.
  const std::string& fontconfigLanguage() const { return fontconfigLanguage_; }
  // Whether the language is written right to left (Arabic, Hebrew,
  // Persian, Urdu, Yiddish and the like): its paragraphs start at the right.
  bool isRightToLeft() const { return rightToLeft_; }

 private:
  std::string icuLocale_;
  std::string fontconfigLanguage_;
  bool rightToLeft_ = false;
};

}  // namespace vex
