#pragma once

// The in-game menu a right click opens at a click wait or a choice: the
// picture without the message window, darkened, the caption
// "システムメニュー" and the rows that save, load, return to the title or to
// the beginning, hide the message window, open the settings and quit.
// What a row opens is entered on top of the menu, which is current again
// when that finishes.

#include "player/ui/menu_scene.h"

#include <cstdint>
#include <functional>

namespace vex {

class MessageBoxScene;

// What the rows lead to, wired by the game. A scene left null, or an empty
// action, makes its row open nothing.
struct SystemMenuTargets {
  Scene* saveMenu = nullptr;
  Scene* loadMenu = nullptr;
  Scene* windowHidden = nullptr;
  Scene* configMenu = nullptr;
  // What "は　い" does in the boxes that ask to return to the title screen
  // and to the beginning; the box has closed by then.
  std::function<void()> returnToTitle;
  std::function<void()> returnToStart;
};

class SystemMenuScene : public MenuScene {
 public:
  // The commands of the rows.
  enum Command : std::int32_t {
    Back = 0,
    Save = 1,
    Load = 2,
    HideWindow = 3,
    Quit = 4,
    ReturnToTitle = 5,
    ReturnToStart = 6,
    Settings = 13,
  };

  SystemMenuScene(SceneHost& host, MessageBoxScene& messageBox) : MenuScene(host), messageBox_(messageBox) {}

  void setTargets(SystemMenuTargets targets) { targets_ = std::move(targets); }

  // Saves the screen, shows the darkened picture with the caption and the
  // eight rows (the first blank); the third returns to the title when
  // "savedata\Title.dat" belongs to this build of the script, else to the
  // beginning.
  void enter() override;
  void onCommand(std::int32_t command, int row) override;

 private:
  void enterTarget(Scene* scene);
  void ask(std::string_view text, const std::function<void()>& action);

  MessageBoxScene& messageBox_;
  SystemMenuTargets targets_;
};

}  // namespace vex
