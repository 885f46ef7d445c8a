#pragma once

// The values the system settings screen offers and how they stand for the
// settings: one value chosen per setting, by its place in the row (0 is the
// leftmost value).

#include "player/state/settings.h"

#include <array>
#include <cstddef>

namespace vex {

struct SystemSettingsPage {
  // The settings in the screen's order.
  enum Setting : std::size_t {
    WhenInactive = 0,  // "停止する", "停止しない"
    Confirmations,     // "表示する", "表示しない"
    AntialiasFont,     // "Win32API", "ｵｰﾊﾞｰｻﾝﾌﾟﾘﾝｸﾞ"
    EffectDrawing,     // "ステップ", "簡易", "指定時間内"
    EffectTime,        // "0.5秒", "１秒", "３秒"
    ImageCache,        // "なし", "８枚", "16枚", "32枚", "64枚"
    kSettingCount,
  };
  static constexpr std::array<int, kSettingCount> kValueCounts{2, 2, 2, 3, 3, 5};

  // The values that show the settings.  An effect time other than 0.5 or 1
  // second shows "３秒"; an image cache size other than 8, 16, 32 or 64
  // shows "なし".
  static SystemSettingsPage of(const Settings& settings);
  // The factory settings, the same as the values of Settings{}.
  static SystemSettingsPage factory();
  // Writes the chosen values into the settings; the others stay.
  void applyTo(Settings& settings) const;

  // The next or previous value of a setting, wrapping at either end.
  void step(Setting setting, int direction);

  std::array<int, kSettingCount> chosen{};

  bool operator==(const SystemSettingsPage&) const = default;
};

}  // namespace vex
