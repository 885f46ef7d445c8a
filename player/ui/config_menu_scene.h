#pragma once

// The in-game settings page (the system menu's "環境設定"): over the
// darkened picture, ten rows of options under three headings and a bar with
// "決定" and "取り消し".  The option in force is yellow and cannot be chosen;
// choosing another moves the yellow mark at once, but nothing takes effect
// until "決定".  A menu-bar change while the page is open shows on it.
//
// The options are the menu's own rows, in groups: enabled means "can be
// chosen", so the selected option of a group is the disabled one, which a
// row draws in its Disabled picture, yellow.

#include "player/graphics/colour.h"
#include "player/ui/config_page.h"
#include "player/ui/menu_scene.h"
#include "player/widgets/row.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vex {

class ConfigMenuScene : public MenuScene {
 public:
  // The page's groups, then the bar's.
  static constexpr int kGroupCount = int(ConfigPage::kGroupCount) + 1;
  static constexpr int kActionGroup = kGroupCount - 1;
  static constexpr int kMaxOptions = 4;
  // The bar's options.
  static constexpr int kApply = 0;   // "決定"
  static constexpr int kCancel = 1;  // "取り消し"

  static constexpr Colour kOptionColour = 0x808080;
  static constexpr Colour kPointedOptionColour = 0xFFFFFF;
  static constexpr Colour kSelectedOptionColour = 0x00E0E0;  // yellow

  using MenuScene::MenuScene;

  // Saves the screen and draws the page with the settings in force selected.
  void enter() override;
  // Chooses the first option, in group and row order, that is pointed at
  // and can be chosen.  Enter arrives here too.
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  // Escape and keypad 0 close the page without applying it; Up and Down
  // (keypad 8, 2) move to the previous or next group, Left and Right
  // (keypad 4, 6) to the previous or next option of the group.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Points at the options under the pointer, edges included.
  void onMouseMove(std::uint32_t position) override;
  // The settings the menu bar changes, and the display mode, are read again;
  // choices made in the font's groups stay.
  void onSettingsChanged() override;

  const ConfigPage& page() const { return page_; }
  int optionCount(int group) const { return optionCount_[std::size_t(group)]; }
  const Row& option(int group, int position) const { return options_[std::size_t(group)][std::size_t(position)]; }

 private:
  struct Place {
    int group;
    int position;
  };

  void drawPage();
  void drawHeadingsAndLabels();
  void addOptions(int group);
  void addOption(int group, std::string_view text, TextRenderer& font, std::int32_t x, std::int32_t y);
  Row& optionAt(Place place) { return options_[std::size_t(place.group)][std::size_t(place.position)]; }
  // The options of a settings group as the page selects them, none pointed at.
  void markGroup(int group);
  void drawGroup(int group);
  void redraw(Row& row);
  void choose(Place place);
  void apply();

  // The pointed-at option of the highest group: where the keyboard is.
  std::optional<Place> current() const;
  // Points at the first option of the group that can be chosen and is not
  // pointed at already.
  void pointAtFirstIn(int group);
  void moveToGroup(int direction);
  void moveWithinGroup(int direction);
  // The next option from `from` in steps of `direction`, wrapping, that can
  // be chosen and is not pointed at; none when the search comes back.
  std::optional<int> nextOption(int group, int from, int direction) const;
  void setPointed(Place place, bool pointed);

  std::array<std::array<Row, kMaxOptions>, kGroupCount> options_;
  std::array<int, kGroupCount> optionCount_{};
  ConfigPage page_;
};

}  // namespace vex
