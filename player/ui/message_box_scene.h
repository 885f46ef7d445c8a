#pragma once

// The player's one modal message box, drawn into the display screen: a
// translucent panel centred on the picture, with a title bar, the wrapped
// message and one or two buttons. The caller does not get the answer back:
// the box performs the first button's action itself, and the second button
// and cancelling only close it. With confirmation messages off it draws
// nothing and answers itself at once with the default button.

#include "player/core/scene.h"
#include "player/graphics/colour.h"
#include "player/graphics/pixel_buffer.h"
#include "player/graphics/text_renderer.h"
#include "player/ui/box_button.h"
#include "player/ui/message_box_layout.h"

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

  static constexpr Colour kBodyColour = 0x804040;
  static constexpr Colour kTitleBarColour = 0xFF0000;
  static constexpr std::int32_t kBodyStrength = 200;
  static constexpr std::int32_t kTitleBarStrength = 160;
  static constexpr std::int32_t kTitleHeight = 16;
  static constexpr std::int32_t kTextHeight = 20;

  MessageBoxScene();

  // Shows the box over the current scene, which becomes current again when
  // the box closes.  Ignored, returning false, while the box is current.
  // Texts are Shift-JIS; a line feed in the text breaks the line.
  bool show(SceneContext* context, std::string_view text, std::string_view title, BoxAction action, BoxButtons buttons,
            int defaultButton);
  // Chooses button 0 or 1, or cancels (2): performs that answer's action.
  // ExitGame leaves the box current while the game ends; every other action
  // closes the box first.
  void answer(int index);

  // Chooses the highlighted button, wherever the pointer is.
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  // Cancel, except on a box whose only button is "確　認".
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // Escape and keypad 0 cancel; the arrows and keypad 2, 4, 6, 8 move the
  // highlight.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Highlights the button under the pointer.
  void onMouseMove(std::uint32_t position) override;
  // The window's close request is ignored while a box is shown.
  void onClose() override {}

  BoxButtons buttonSet() const { return buttonSet_; }
  const MessageBoxLayout& layout() const { return layout_; }
  const BoxButton& button(int index) const { return buttons_[index]; }
  void setObserver(MessageBoxObserver* observer) { observer_ = observer; }

 private:
  enum class Direction { Backward, Forward };

  void draw(std::string_view text, std::string_view title);
  void drawPanel();
  void drawTitle(std::string_view title);
  void drawMessage(std::string_view text);
  void makeButtons();
  int shownButtonCount() const { return buttonSet_ == BoxButtons::OkOnly ? 1 : 2; }
  void setHighlighted(int index, bool on);
  void moveHighlight(Direction direction);
  void close();
  void perform(BoxAction action);

  PixelBuffer panel_;
  PixelBuffer savedBackground_;
  TextRenderer titleFont_;
  TextRenderer textFont_;
  MessageBoxLayout layout_;
  std::array<BoxButton, MessageBoxLayout::kMaxButtons> buttons_;
  std::array<BoxAction, 3> actions_{BoxAction::ExitGame, BoxAction::None, BoxAction::None};
  BoxButtons buttonSet_ = BoxButtons::YesNo;
  MessageBoxObserver* observer_ = nullptr;
  // The box holds the timers of the scene under it while it is shown.
  bool holdsTimers_ = false;
};

}  // namespace vex
