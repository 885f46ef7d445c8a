#pragma once

// The keyboard-only setup screen shown instead of the game while Control is
// held at start-up or at a restart: white text on a dark panel, one row per
// setting with its values, the current row and each chosen value inverted,
// and a description of the current row.  Leaving it applies the page,
// writes the settings file and restarts the game.  The mouse does nothing.

#include "player/graphics/colour.h"
#include "player/graphics/text/text_renderer.h"
#include "player/host/scene.h"
#include "player/ui/system_settings_page.h"
#include "player/widgets/row.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vex {

class Surface;

class SystemSettingsScene : public Scene {
 public:
  static constexpr Colour kPanelColour = 0x555533;
  static constexpr Colour kTextColour = 0xFFFFFF;
  static constexpr Colour kFrameColour = 0xAAAA88;
  // The settings' rows, then "終了".
  static constexpr int kItemCount = int(SystemSettingsPage::kSettingCount) + 1;
  static constexpr int kFinishItem = kItemCount - 1;
  static constexpr int kMaxValues = 5;
  // Where the description of the current row is shown.
  static constexpr Rect kDescriptionArea{70, 360, 520, 60};

  explicit SystemSettingsScene(SceneHost& host) : Scene(host) {}

  // Draws the page with the cursor on the first row.  The first entry takes
  // the values from the settings; later ones keep the values the page was
  // left with.
  void enter() override;
  // On key presses, so that held keys repeat: Up and Down move the cursor,
  // Left and Right the current row's value, Backspace sets the factory
  // settings, Escape leaves, and Return leaves on "終了".
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Ends the game without applying the page.
  void onClose() override;

  int currentItem() const { return current_; }
  const SystemSettingsPage& page() const { return page_; }
  // The pictures of a row's name and values, in their places.
  const Row& itemName(int item) const { return items_[std::size_t(item)].name; }
  const Row& value(int item, int index) const { return items_[std::size_t(item)].values[std::size_t(index)]; }

 private:
  struct Item {
    Row name;
    std::array<Row, kMaxValues> values;
    int valueCount = 0;
    std::string_view description;
  };

  void drawStaticPage();
  void buildItems();
  void buildItem(int index);
  // The chosen and current flags of every row from the page and the cursor.
  void markFromPage();
  void drawItems();
  void drawDescription();
  void moveCursor(int direction);
  void stepValue(int direction);
  void setFactorySettings();
  void leave();
  void presentRect(const Rect& area);

  std::array<Item, kItemCount> items_;
  bool built_ = false;
  int current_ = 0;
  SystemSettingsPage page_;
};

}  // namespace vex
