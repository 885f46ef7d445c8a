#pragma once

// The title menu the script's title instruction shows: "最初から始める" and
// "途中から始める" over whatever picture is on the screen, with no caption
// and no darkening. It cannot be cancelled: starting hands control back to
// the script after its title instruction, continuing opens the load menu
// on top of it.

#include "player/ui/menu_scene.h"

#include <cstdint>

namespace vex {

class ScriptProgress;

class TitleMenuScene : public MenuScene {
 public:
  // The row of each button; the rows above them are blank.
  static constexpr int kStartRow = 7;
  static constexpr int kContinueRow = 8;
  static constexpr std::int32_t kStartCommand = 0;
  static constexpr std::int32_t kContinueCommand = 8;

  // Starting returns to `script`.
  TitleMenuScene(SceneHost& host, ScriptProgress& script) : MenuScene(host), script_(script) {}

  // Null: "途中から始める" opens nothing.
  void setLoadMenu(Scene* loadMenu) { loadMenu_ = loadMenu; }

  // Draws the two buttons over the display screen and stops skipping.
  void enter() override;
  // Nothing: the title menu stays until a button is chosen.
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // Only the arrow keys and keypad 2, 4, 6 and 8, which move the selection.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onCommand(std::int32_t command, int row) override;

 private:
  // Erases the buttons, closes the menu and makes the script current.
  void start();

  ScriptProgress& script_;
  Scene* loadMenu_ = nullptr;
};

}  // namespace vex
