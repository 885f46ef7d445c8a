#pragma once

// The labels of the save and load menus' rows (Shift-JIS): a slot with the
// date its file was written, "記録03：2004年 3月 5日 9時 7分 2秒", or with
// dashes when the slot holds no save of this game, and the same for the
// automatic save, "自動記録：…".

#include "common/system_time.h"

#include <optional>
#include <string>

namespace vex {

// "2004年 3月 5日 9時 7分 2秒": every field after the year that is below
// 10 gets one space before it.
std::string saveDateText(const SystemTime& written);
// nullopt `written`: the dashed label of an empty slot.
std::string slotLabel(int slot, const std::optional<SystemTime>& written);
std::string autoSaveLabel(const std::optional<SystemTime>& written);

}  // namespace vex
