#include "player/ui/message_box_scene.h"

#include "common/sjis.h"
#include "player/core/game.h"
#include "player/core/scene_context.h"
#include "player/graphics/surface.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"
#include "player/ui/message_box_observer.h"

namespace vex {
namespace {

const Cp932Text kYesLabel{"は　い"};
const Cp932Text kNoLabel{"いいえ"};
const Cp932Text kOkLabel{"確　認"};

// Draws text at the top-left of the screen rectangle `area`, through a
// surface of the rectangle's size, so that the renderer's limits are the
// rectangle's edges.
void drawTextInto(Surface& screen, TextRenderer& font, std::string_view text, const Rect& area) {
  Surface canvas;
  if (!canvas.create(area.width, area.height, 24)) return;
  screen.copyRect(canvas, area.x, area.y, area.width, area.height, 0, 0);
  font.drawText(canvas, text, 0, 0);
  canvas.copyRect(screen, 0, 0, area.width, area.height, area.x, area.y);
}

}  // namespace

MessageBoxScene::MessageBoxScene() {
  titleFont_.height = kTitleHeight;
  textFont_.height = kTextHeight;
}

bool MessageBoxScene::show(SceneContext* context, std::string_view text, std::string_view title, BoxAction action,
                           BoxButtons buttons, int defaultButton) {
  if (context->game->currentScene() == this) return false;
  if (observer_) observer_->messageBoxShown(title, text);
  enter(context);
  actions_ = {action, BoxAction::None, BoxAction::None};
  buttonSet_ = buttons;
  if (context->confirmMessages == 0) {
    answer(defaultButton);
    return true;
  }
  // The scene under the box gets no timer or tick until the box is
  // answered, so neither wakes the player while it waits for an answer.
  game()->pauseWindowTimer();
  game()->pauseTickTimer();
  holdsTimers_ = true;
  draw(text, title);
  return true;
}

void MessageBoxScene::draw(std::string_view text, std::string_view title) {
  for (TextRenderer* font : {&titleFont_, &textFont_}) {
    font->antiAlias = game()->antialias();
    font->antiAliasMethod = context()->antialiasMethod;
  }
  const auto [screenWidth, screenHeight] = game()->screenSize();
  layout_ =
      MessageBoxLayout::compute(titleFont_, textFont_, text, title, shownButtonCount(), screenWidth, screenHeight);
  drawPanel();
  drawTitle(title);
  drawMessage(text);
  makeButtons();
  const Rect& box = layout_.box;
  game()->present(box.x, box.y, box.width, box.height);
  game()->refreshPointer();
}

void MessageBoxScene::drawPanel() {
  const Rect& box = layout_.box;
  Surface& screen = game()->displayScreen();
  if (!panel_.create(box.width, box.height, 24) || !savedBackground_.create(box.width, box.height, 24)) return;
  screen.copyRect(panel_, box.x, box.y, box.width, box.height, 0, 0);
  panel_.copyTo(savedBackground_);
  const std::int32_t titleBar = layout_.titleBarHeight;
  panel_.tintRect(0, 0, box.width, titleBar, kTitleBarColour, kTitleBarStrength);
  panel_.tintRect(0, titleBar, box.width, box.height - titleBar, kBodyColour, kBodyStrength);
  panel_.copyRect(screen, 0, 0, box.width, box.height, box.x, box.y);
}

void MessageBoxScene::drawTitle(std::string_view title) {
  const Rect& box = layout_.box;
  drawTextInto(game()->displayScreen(), titleFont_, title, {box.x, box.y, box.width, layout_.titleBarHeight});
}

void MessageBoxScene::drawMessage(std::string_view text) {
  // The block is as wide as its widest line, but a line that fills the
  // wrap width exactly does not count towards it; drawing at the wrap width
  // breaks the lines where they were measured, so none is pushed below the
  // block.
  Rect area = layout_.text;
  area.width = layout_.wrapWidth;
  drawTextInto(game()->displayScreen(), textFont_, text, area);
}

void MessageBoxScene::makeButtons() {
  Surface& screen = game()->displayScreen();
  const std::string_view first = buttonSet_ == BoxButtons::OkOnly ? kOkLabel.view() : kYesLabel.view();
  buttons_[kFirstButton].make(screen, textFont_, first, layout_.buttonX[kFirstButton], layout_.buttonY);
  if (buttonSet_ == BoxButtons::OkOnly) return;
  buttons_[kSecondButton].make(screen, textFont_, kNoLabel, layout_.buttonX[kSecondButton], layout_.buttonY);
}

void MessageBoxScene::answer(int index) {
  if (index < kFirstButton || index > kCancel) return;
  const BoxAction action = actions_[index];
  if (action != BoxAction::ExitGame) close();
  perform(action);
}

void MessageBoxScene::perform(BoxAction action) {
  switch (action) {
    case BoxAction::ExitGame:
      game()->shutdown();
      return;
    case BoxAction::SwitchToFullScreen:
      game()->toggleFullScreen();
      return;
    default:
      // None and unknown values only close the box.  Saving, loading and
      // restarting add their cases with their services.
      return;
  }
}

void MessageBoxScene::onLeftClick(std::int32_t, std::int32_t) {
  for (int index = 0; index < shownButtonCount(); ++index) {
    if (buttons_[index].highlighted()) {
      answer(index);
      return;
    }
  }
}

void MessageBoxScene::onRightClick(std::int32_t, std::int32_t) {
  if (buttonSet_ != BoxButtons::OkOnly) answer(kCancel);
}

void MessageBoxScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  switch (virtualKey) {
    case vk::Escape:
    case vk::Numpad0:
      if (buttonSet_ != BoxButtons::OkOnly) answer(kCancel);
      return;
    case vk::Left:
    case vk::Up:
    case vk::Numpad4:
    case vk::Numpad8:
      moveHighlight(Direction::Backward);
      return;
    case vk::Right:
    case vk::Down:
    case vk::Numpad2:
    case vk::Numpad6:
      moveHighlight(Direction::Forward);
      return;
    default:
      return;
  }
}

void MessageBoxScene::moveHighlight(Direction direction) {
  if (buttonSet_ == BoxButtons::OkOnly) {
    setHighlighted(kFirstButton, true);
    return;
  }
  int target = direction == Direction::Backward ? kSecondButton : kFirstButton;
  if (buttons_[kFirstButton].highlighted()) target = kSecondButton;
  if (buttons_[kSecondButton].highlighted()) target = kFirstButton;
  setHighlighted(1 - target, false);
  setHighlighted(target, true);
}

void MessageBoxScene::onMouseMove(std::uint32_t position) {
  const std::int32_t x = lowSigned(position);
  const std::int32_t y = highSigned(position);
  for (int index = 0; index < shownButtonCount(); ++index) setHighlighted(index, buttons_[index].contains(x, y));
}

void MessageBoxScene::setHighlighted(int index, bool on) {
  BoxButton& button = buttons_[index];
  if (!button.setHighlighted(on, game()->displayScreen())) return;
  const Rect& area = button.area();
  game()->present(area.x, area.y, area.width, area.height);
}

void MessageBoxScene::close() {
  if (!savedBackground_.isEmpty()) {
    const Rect& box = layout_.box;
    savedBackground_.copyRect(game()->displayScreen(), 0, 0, box.width, box.height, box.x, box.y);
    game()->present(box.x, box.y, box.width, box.height);
  }
  savedBackground_.release();
  panel_.release();
  for (BoxButton& button : buttons_) button.release();
  if (holdsTimers_) {
    holdsTimers_ = false;
    game()->resumeWindowTimer();
    game()->resumeTickTimer();
  }
  finish();
}

}  // namespace vex
