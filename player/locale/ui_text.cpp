/*
 * Puts an argument into an interface text in CP932 and, where the format has a translation, into
 * that as well. The finished pair is registered, so a later lookup of the composed text finds its
 * translation.
 */
#include "player/locale/ui_text.h"

#include "player/locale/interface_language.h"

namespace vex {

namespace {

// Replaces the first mark only; a format without one comes back unchanged.
std::string withArgument(std::string_view format, std::string_view mark, std::string_view argument) {
  std::string text(format);
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), argument);
  return text;
}

// The source composed, and its translation composed alike and kept.
std::string composed(const Cp932Text& format, std::string_view mark, std::string_view sjisArgument,
                     std::string_view utf8Argument) {
  std::string text = withArgument(format.view(), mark, sjisArgument);
  // Looked up with the mark still in place, as the catalogue has it.
  if (const std::string* translation = InterfaceLanguage::translationOf(format.view())) {
    InterfaceLanguage::addComposed(text, withArgument(*translation, mark, utf8Argument));
  }
  return text;
}

}  // namespace

std::string numberedUiText(const Cp932Text& format, int number) {
  const std::string digits = std::to_string(number);
  // Digits are the same bytes in CP932 and UTF-8.
  return composed(format, "%d", digits, digits);
}

std::string uiTextWith(const Cp932Text& format, std::string_view sjisArgument) {
  return composed(format, "%s", sjisArgument, cp932ToUtf8Lossy(sjisArgument));
}

}  // namespace vex
