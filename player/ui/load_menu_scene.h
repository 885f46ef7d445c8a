#pragma once

// The load menu, "ロードメニュー": only slots that hold a save of this game
// can be chosen, and under the page, at y = 426, the automatic save.  On
// the last page a blank row stands where "▼" would be, so the automatic
// save's row keeps its place.

#include "player/ui/slot_menu_scene.h"

#include <cstdint>

namespace vex {

class LoadMenuScene : public SlotMenuScene {
 public:
  enum Command : std::int32_t {
    LoadSlot = 8,
    NextPage = 11,
    PreviousPage = 12,
  };
  static constexpr int kAutoSaveRow = kNextPageRow + 1;
  // The slot that stands for the automatic save.
  static constexpr int kAutoSaveSlot = 0;

  LoadMenuScene(SceneHost& host, MessageBoxScene& messageBox)
      : SlotMenuScene(host, messageBox, {LoadSlot, NextPage, PreviousPage}) {}

 private:
  std::string_view caption() const override;
  void addRows() override;
  void chooseSlotRow(int row) override;
};

}  // namespace vex
