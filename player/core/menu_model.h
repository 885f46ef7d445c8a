#pragma once

// The window's menu bar as the engine keeps it: every item with its command
// id, text and check mark.  Check marks live here, so they stay right while
// the bar is hidden in full screen; the backend's MenuBar, when there is
// one, draws these items.

#include "player/platform/display.h"
#include "player/language/game_language.h"
#include "player/platform/menu_bar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vex {

namespace menu_id {
inline constexpr std::uint16_t Exit = 40001;
inline constexpr std::uint16_t Window = 40002;
inline constexpr std::uint16_t FullScreen = 40003;
inline constexpr std::uint16_t SpeedFast = 40008;
inline constexpr std::uint16_t SpeedNormal = 40009;
inline constexpr std::uint16_t SpeedSlow = 40010;
inline constexpr std::uint16_t SpeedNoWait = 40011;
inline constexpr std::uint16_t Antialias = 40012;
inline constexpr std::uint16_t ScreenEffects = 40013;
inline constexpr std::uint16_t ContinueAfterChoice = 40015;
inline constexpr std::uint16_t AutoSkipRead = 40016;
inline constexpr std::uint16_t SkipToChoice = 40017;
inline constexpr std::uint16_t SkipUnread = 40018;
inline constexpr std::uint16_t HideMessages = 40019;
inline constexpr std::uint16_t ToggleWindowMode = 40020;  // Alt+Enter
inline constexpr std::uint16_t Restart = 40021;           // Alt+Shift+Enter
// The window at one, two and three times the picture's size.
inline constexpr std::uint16_t WindowSize1 = 40022;
inline constexpr std::uint16_t WindowSize2 = 40023;
inline constexpr std::uint16_t WindowSize3 = 40024;
// The picture scaled by whole multiples, sharp bilinear, smooth.
inline constexpr std::uint16_t ScaleInteger = 40025;
inline constexpr std::uint16_t ScaleSharp = 40026;
inline constexpr std::uint16_t ScaleSmooth = 40027;
// The reading aids' switches, in the platform's order.
inline constexpr std::uint16_t FirstReadingAid = 40030;
inline constexpr std::uint16_t LastReadingAid = 40039;
// The languages of the language menu, the original's first: FirstLanguage + k
// plays the k-th of the game's languages.
inline constexpr std::uint16_t FirstLanguage = 40100;
inline constexpr std::uint16_t LastLanguage = 40199;
inline constexpr std::uint16_t Empty = 65535;             // the last, empty item of the bar
}  // namespace menu_id

class MenuModel {
 public:
  static constexpr int kMostWindowSizes = 3;

  // Builds the items, with the window sizes ×1 up to ×`windowSizes` (1 to
  // kMostWindowSizes), when there are any, a list of the reading aids'
  // switches (Shift-JIS texts) at the end of 設定, and, when `languages`
  // holds more than the original, a menu of them named as they name
  // themselves; with a bar, renders their labels and hands them to it.
  explicit MenuModel(MenuBar* bar, int windowSizes = 1, const std::vector<std::string>& readingAids = {},
                     const std::vector<AvailableLanguage>& languages = {});
  MenuModel(const MenuModel&) = delete;
  MenuModel& operator=(const MenuModel&) = delete;
  ~MenuModel();

  // The id of the window size ×`scale` (1 to kMostWindowSizes).
  static std::uint16_t windowSizeId(int scale);
  // The id of a scaling, and back (nullopt for another id).
  static std::uint16_t scalingId(Scaling scaling);
  static std::optional<Scaling> scalingOf(std::uint16_t id);
  // The id of the language at `position` of the game's languages.
  static std::uint16_t languageId(std::size_t position);

  // Checks or unchecks the item; unknown ids are ignored.
  void setChecked(std::uint16_t id, bool checked);
  bool isChecked(std::uint16_t id) const;

  // Renders every label again, in the interface language now chosen, and
  // hands them to the bar.
  void repaintLabels();

  const std::vector<MenuBarItem>& items() const { return items_; }
  // The item with this id, null if there is none.
  const MenuBarItem* find(std::uint16_t id) const;
  MenuBar* bar() const { return bar_; }

 private:
  MenuBar* bar_;
  std::vector<MenuBarItem> items_;
  std::vector<std::string> languageNames_;  // the language menu's, UTF-8
};

}  // namespace vex
