#include "player/language/language_name.h"

#include <unicode/uloc.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <array>

namespace vex {
namespace {

// "sr@latin" → "sr_Latn", as ICU spells the scripts gettext writes as
// modifiers; other modifiers are dropped.
std::string icuLocaleOf(std::string_view code) {
  const std::size_t at = code.find('@');
  std::string locale(code.substr(0, at));
  if (at != std::string_view::npos && code.substr(at + 1) == "latin") locale += "_Latn";
  if (at != std::string_view::npos && code.substr(at + 1) == "cyrillic") locale += "_Cyrl";
  return locale;
}

}  // namespace

std::string languageEndonym(std::string_view code) {
  const std::string locale = icuLocaleOf(code);
  UErrorCode status = U_ZERO_ERROR;
  char canonical[ULOC_FULLNAME_CAPACITY] = {};
  uloc_canonicalize(locale.c_str(), canonical, sizeof canonical, &status);
  std::array<UChar, 128> name{};
  const std::int32_t length = uloc_getDisplayName(canonical, canonical, name.data(), name.size(), &status);
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0) return std::string(code);
  // The locale data writes a language's own name in lower case where the
  // language does ("français", "русский"); in a list of languages it starts
  // the line.
  if (!U16_IS_SURROGATE(name[0])) name[0] = UChar(u_toupper(name[0]));
  std::array<char, 512> utf8{};
  std::int32_t written = 0;
  u_strToUTF8(utf8.data(), utf8.size(), &written, name.data(), length, &status);
  if (U_FAILURE(status) || written <= 0) return std::string(code);
  return std::string(utf8.data(), std::size_t(written));
}

}  // namespace vex
