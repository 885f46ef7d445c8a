#include "player/locale/ui_text.h"

#include "player/locale/interface_language.h"

namespace vex {

namespace {

std::string withNumber(std::string_view format, int number) {
  std::string text(format);
  const std::size_t mark = text.find("%d");
  if (mark != std::string::npos) text.replace(mark, 2, std::to_string(number));
  return text;
}

}  // namespace

std::string numberedUiText(const Cp932Text& format, int number) {
  std::string text = withNumber(format.view(), number);
  if (const std::string* translation = InterfaceLanguage::translationOf(format.view())) {
    InterfaceLanguage::addComposed(text, withNumber(*translation, number));
  }
  return text;
}

}  // namespace vex
