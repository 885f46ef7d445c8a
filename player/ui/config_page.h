#pragma once

// The choices of the config menu: for each setting on the page, the option
// that is selected (its place in the row, 0 the leftmost), or none.  The
// page changes nothing until it is applied.

#include "player/state/settings.h"

#include <array>
#include <cstddef>

namespace vex {

struct ConfigPage {
  // The page's rows, top to bottom.
  enum Group : std::size_t {
    ScreenMode = 0,       // "フルスクリーン", "ウィンドウ"
    ScreenEffects,        // "あり", "なし"
    TextSpeed,            // "速い", "普通", "遅い", "ノーウェイト"
    Font,                 // "明朝", "ゴシック"
    FontDecoration,       // "なし", "影付き", "縁取り"
    Antialias,            // "あり", "なし"
    ContinueAfterChoice,  // "する", "しない"
    AutoSkipRead,         // "する", "しない"
    SkipUnread,           // "する", "しない"
    MessageWindow,        // "表示する", "表示しない"
    kGroupCount,
  };
  // No option of the group is selected: the setting holds a value the page
  // does not offer (a text speed or a decoration of a foreign settings file).
  static constexpr int kNone = -1;

  // The options that show the settings and the display mode.
  static ConfigPage of(const Settings& settings, bool fullScreen);
  // The groups the menu bar and the display mode change, read again; the
  // font's two groups, which only the page offers, keep their choices.
  void refreshFrom(const Settings& settings, bool fullScreen);
  // Selects the option.  "する" in one of the two skip rows selects "しない"
  // in the other: skipping read text automatically and skipping unread text
  // exclude each other.
  void choose(Group group, int position);

  // The settings as the page has them; a group with nothing selected gives
  // its last choice's setting (no wait, outline).  The display mode is not a
  // setting: see wantsFullScreen.
  void applyTo(Settings& settings) const;
  bool wantsFullScreen() const { return selected[ScreenMode] == 0; }

  std::array<int, kGroupCount> selected{};

  bool operator==(const ConfigPage&) const = default;
};

}  // namespace vex
