#pragma once

// Shows the game's picture without the message window until the player
// clicks or presses Enter, Escape, Space or keypad 0; then everything that
// was on the screen comes back as it was.

#include "player/ui/menu_scene.h"

#include <cstdint>

namespace vex {

class WindowHiddenScene : public MenuScene {
 public:
  using MenuScene::MenuScene;

  // Saves the screen and shows the composed picture alone.
  void enter() override;
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onRightClick(std::int32_t x, std::int32_t y) override;
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // The view has no rows: the pointer changes nothing.
  void onMouseMove(std::uint32_t position) override;
};

}  // namespace vex
