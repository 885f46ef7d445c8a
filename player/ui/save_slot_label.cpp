#include "player/ui/save_slot_label.h"

#include "common/sjis.h"
#include "player/locale/interface_language.h"
#include "player/locale/ui_text.h"

#include <array>
#include <cstdio>

namespace vex {

namespace {

// TRANSLATORS: a save slot's caption; %s is its number, "03".
const Cp932Text kSlotCaption = uiText("記録%s");
const Cp932Text kAutoSaveCaption = uiText("自動記録");
// TRANSLATORS: between a save slot's caption and the date of its save.
const Cp932Text kColon = uiText("：");
// TRANSLATORS: the date of a slot that holds no save.
const Cp932Text kNoDate = uiText("----年--月--日--時--分--秒");
// TRANSLATORS: the date and time a save was written: year, month, day,
// hour, minute, second.
const Cp932Text kDateFormat = uiText("%d年%2d月%2d日%2d時%2d分%2d秒");
const std::array<Cp932Text, 6> kUnits{Cp932Text("年"), Cp932Text("月"), Cp932Text("日"),
                                      Cp932Text("時"), Cp932Text("分"), Cp932Text("秒")};

// "03" for slot 3, "12" for slot 12.
std::string slotNumberText(int slot) { return (slot < 10 ? "0" : "") + std::to_string(slot); }

std::string withArgument(std::string format, std::string_view argument) {
  const std::size_t mark = format.find("%s");
  if (mark != std::string::npos) format.replace(mark, 2, argument);
  return format;
}

std::string translationOf(const Cp932Text& text) {
  const std::string* translation = InterfaceLanguage::translationOf(text);
  return translation ? *translation : cp932ToUtf8Lossy(text);
}

// Whether a date format converts at most six ints and nothing else, so
// that a catalogue that does not pass msgfmt --check cannot make the
// formatting read what is not there.
bool isDateFormat(std::string_view format) {
  int conversions = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i < format.size() && format[i] == '%') continue;
    while (i < format.size() && (format[i] == '0' || format[i] == '-' || (format[i] >= '1' && format[i] <= '9'))) ++i;
    if (i == format.size() || format[i] != 'd' || ++conversions > 6) return false;
  }
  return true;
}

std::string translatedDate(const SystemTime& written) {
  std::string format = translationOf(kDateFormat);
  if (!isDateFormat(format)) format = cp932ToUtf8Lossy(kDateFormat);
  char text[128];
  std::snprintf(text, sizeof text, format.c_str(), written.year, written.month, written.day, written.hour,
                written.minute, written.second);
  return text;
}

// The label as the seed composes it and, where the interface has a
// translation, the translation composed alike for the menus to find.
std::string labelOf(std::string_view caption, const std::string& translatedCaption,
                    const std::optional<SystemTime>& written) {
  std::string label(caption);
  label += kColon;
  label += written ? saveDateText(*written) : kNoDate.str();
  if (InterfaceLanguage::translationOf(kColon)) {
    InterfaceLanguage::addComposed(label, translatedCaption + translationOf(kColon) +
                                              (written ? translatedDate(*written) : translationOf(kNoDate)));
  }
  return label;
}

}  // namespace

std::string saveDateText(const SystemTime& written) {
  // The order has to match kUnits, because the loop pairs number and unit by index.
  const std::array<int, 6> fields{written.year, written.month,  written.day,
                                  written.hour, written.minute, written.second};
  std::string text;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // Month 3 becomes a space and 3, while 12 gets no space, so both take two characters and the
    // dates line up.
    if (k > 0 && fields[k] < 10) text += ' ';
    text += std::to_string(fields[k]);
    text += kUnits[k];
  }
  return text;
}

std::string slotLabel(int slot, const std::optional<SystemTime>& written) {
  const std::string number = slotNumberText(slot);
  return labelOf(withArgument(kSlotCaption.str(), number), withArgument(translationOf(kSlotCaption), number), written);
}

std::string autoSaveLabel(const std::optional<SystemTime>& written) {
  return labelOf(kAutoSaveCaption, translationOf(kAutoSaveCaption), written);
}

}  // namespace vex
