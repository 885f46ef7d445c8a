/*
 * Joins a prefix, a colon and either the written date or a fixed run of dashes into one row label.
 * Both kinds of label go through labelOf, so they differ only in their prefix.
 */
#include "player/ui/save_slot_label.h"

#include "common/sjis.h"

#include <array>

namespace vex {

namespace {

const Cp932Text kSlotPrefix{"記録"};
const Cp932Text kAutoSavePrefix{"自動記録"};
const Cp932Text kColon{"："};
const Cp932Text kNoDate{"----年--月--日--時--分--秒"};
const std::array<Cp932Text, 6> kUnits{Cp932Text("年"), Cp932Text("月"), Cp932Text("日"),
                                      Cp932Text("時"), Cp932Text("分"), Cp932Text("秒")};

// "03" for slot 3, "12" for slot 12.
std::string slotNumberText(int slot) { return (slot < 10 ? "0" : "") + std::to_string(slot); }

std::string labelOf(std::string_view prefix, const std::optional<SystemTime>& written) {
  std::string label(prefix);
  label += kColon;
  label += written ? saveDateText(*written) : kNoDate.str();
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
  return labelOf(kSlotPrefix.str() + slotNumberText(slot), written);
}

std::string autoSaveLabel(const std::optional<SystemTime>& written) { return labelOf(kAutoSavePrefix, written); }

}  // namespace vex
