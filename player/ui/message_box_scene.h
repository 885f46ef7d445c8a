#pragma once

// The player's one modal message box.  The caller does not get the answer
// back: the box performs the first button's action itself, and the second
// button and cancelling only close it.  With confirmation messages off it
// answers itself at once with the default button.

#include "player/core/scene.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vex {

class MessageBoxObserver;

// What the first button does.
enum class BoxAction : std::int32_t {
  ExitGame = 0,
  SaveGame = 1,
  LoadGame = 2,
  SwitchToFullScreen = 3,
  None = 4,
  RestartGame = 5,
  ReturnToTitle = 6,
  ReturnToStart = 7,
};

enum class BoxButtons : std::int32_t {
  YesNo = 0,   // "は　い" and "いいえ"
  OkOnly = 1,  // "確　認"
};

class MessageBoxScene : public Scene {
 public:
  // Button indexes for answer.
  static constexpr int kFirstButton = 0;
  static constexpr int kSecondButton = 1;
  static constexpr int kCancel = 2;

  // Shows the box over the current scene, which becomes current again when
  // the box closes.  Ignored, returning false, while the box is current.
  // Texts are Shift-JIS; a line feed in the text breaks the line.
  bool show(SceneContext* context, std::string_view text, std::string_view title, BoxAction action,
            BoxButtons buttons, int defaultButton);
  // Chooses button 0 or 1, or cancels (2): performs that answer's action.
  // ExitGame leaves the box current while the game ends; every other action
  // closes the box first.
  void answer(int index);

  // Cancel, except on a box whose only button is "確　認".
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // The window's close request is ignored while a box is shown.
  void onClose() override {}

  BoxButtons buttonSet() const { return buttonSet_; }
  void setObserver(MessageBoxObserver* observer) { observer_ = observer; }

 private:
  void close();
  void perform(BoxAction action);

  std::array<BoxAction, 3> actions_{BoxAction::ExitGame, BoxAction::None, BoxAction::None};
  BoxButtons buttonSet_ = BoxButtons::YesNo;
  MessageBoxObserver* observer_ = nullptr;
};

}  // namespace vex
