#pragma once

// The player's one modal message box, drawn into the display screen: a
// translucent panel centred on the picture, with a title bar, the wrapped
// message and one or two buttons. The caller does not get the answer back:
// the box performs the first button's action itself, and the second button
// and cancelling only close it. With confirmation messages off it draws
// nothing and answers itself at once with the default button.

#include "player/graphics/colour.h"
#include "player/graphics/pixel_buffer.h"
#include "player/graphics/text/text_renderer.h"
#include "player/host/scene.h"
#include "player/ui/message_box_layout.h"
#include "player/widgets/row_set.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace vex {

class MessageBoxObserver;

// What choosing the first button does.  Most actions run once the box has
// closed; one that ends the game runs with the box still current.
class BoxAction {
 public:
  enum class Box { Closes, Stays };

  // Only closes the box.
  static BoxAction none() { return BoxAction(Box::Closes, {}); }
  static BoxAction afterClosing(std::function<void()> action) { return BoxAction(Box::Closes, std::move(action)); }
  static BoxAction keepingBox(std::function<void()> action) { return BoxAction(Box::Stays, std::move(action)); }

  bool closesBox() const { return box_ == Box::Closes; }
  void run() const {
    if (action_) action_();
  }

 private:
  BoxAction(Box box, std::function<void()> action) : box_(box), action_(std::move(action)) {}

  Box box_;
  std::function<void()> action_;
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

  explicit MessageBoxScene(SceneHost& host);

  // Shows the box over the current scene, which becomes current again when
  // the box closes.  Ignored, returning false, while the box is current.
  // Texts are Shift-JIS; a line feed in the text breaks the line.
  bool show(std::string_view text, std::string_view title, BoxAction action, BoxButtons buttons, int defaultButton);
  // Chooses button 0 or 1, or cancels (2).  The first button runs the
  // action; the others only close the box.
  void answer(int index);

  // Chooses the highlighted button, wherever the pointer is.
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  // Cancel, except on a box whose only button is "確　認".
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // Escape and keypad 0 cancel; the arrows and keypad 2, 4, 6, 8 move the
  // highlight.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Highlights the button under the pointer; a pointer on a button's border
  // is outside it.
  void onMouseMove(std::uint32_t position) override;
  // The window's close request is ignored while a box is shown.
  void onClose() override {}

  BoxButtons buttonSet() const { return buttonSet_; }
  const MessageBoxLayout& layout() const { return layout_; }
  // The buttons shown, "は　い" or "確　認" first; a button's command is its
  // index.
  const RowSet& buttons() const { return buttons_; }
  void setObserver(MessageBoxObserver* observer) { observer_ = observer; }
  // Whether boxes are drawn and wait for an answer (true) or answer
  // themselves at once with their default button (false), whatever the
  // setting confirmMessages says; nullopt goes back to the setting.  For a
  // player without a screen, which must not change the settings it keeps.
  void overrideConfirmations(std::optional<bool> confirm) { confirmOverride_ = confirm; }

 private:
  void draw(std::string_view text, std::string_view title);
  void drawPanel();
  void drawTitle(std::string_view title);
  void drawMessage(std::string_view text);
  // The width of the widest label of the buttons shown.
  std::int32_t widestButton() const;
  void makeButtons();
  void addButton(std::string_view label, std::int32_t x);
  int shownButtonCount() const { return buttonSet_ == BoxButtons::OkOnly ? 1 : 2; }
  void present(const RowSet::Changes& changes);
  void close();

  PixelBuffer panel_;
  PixelBuffer savedBackground_;
  TextRenderer titleFont_;
  TextRenderer textFont_;
  MessageBoxLayout layout_;
  RowSet buttons_{RowEdges::Excluded};
  BoxAction action_ = BoxAction::none();
  BoxButtons buttonSet_ = BoxButtons::YesNo;
  MessageBoxObserver* observer_ = nullptr;
  std::optional<bool> confirmOverride_;
  // The box holds the timers of the scene under it while it is shown.
  bool holdsTimers_ = false;
};

}  // namespace vex
