#pragma once

// The save menu, "セーブメニュー": every slot row can be chosen, an empty
// one as well as one to overwrite, and asks before the game is saved there.

#include "player/ui/slot_menu_scene.h"

#include <cstdint>

namespace vex {

class SaveMenuScene : public SlotMenuScene {
 public:
  enum Command : std::int32_t {
    SaveToSlot = 7,
    NextPage = 9,
    PreviousPage = 10,
  };

  SaveMenuScene(SceneHost& host, MessageBoxScene& messageBox)
      : SlotMenuScene(host, messageBox, {SaveToSlot, NextPage, PreviousPage}) {}

 private:
  std::string_view caption() const override;
  void addRows() override;
  void chooseSlotRow(int row) override;
};

}  // namespace vex
