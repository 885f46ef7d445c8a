#include "player/ui/message_box_scene.h"

#include "common/sjis.h"
#include "player/graphics/surface.h"
#include "player/host/scene_host.h"
#include "player/host/text_settings.h"
#include "player/locale/ui_text.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"
#include "player/ui/message_box_observer.h"
#include "player/widgets/label_text.h"

#include <optional>

namespace vex {
namespace {

const Cp932Text kYesLabel = uiText("は　い");
const Cp932Text kNoLabel = uiText("いいえ");
const Cp932Text kOkLabel = uiText("確　認");

// The label of a button that is not highlighted; a highlighted one shows
// the font's white.
constexpr Colour kDimColour = 0xA0A0A0;

// Draws text at the top-left of the screen rectangle `area`, through a
// surface of the rectangle's size, so that the renderer's limits are the
// rectangle's edges.
void drawTextInto(Surface& screen, TextRenderer& font, std::string_view text, const Rect& area) {
  Surface canvas;
  if (!canvas.create(area.width, area.height, 24)) return;
  screen.copyRect(canvas, area.x, area.y, area.width, area.height, 0, 0);
  drawLabel(canvas, font, text, 0, 0);
  canvas.copyRect(screen, 0, 0, area.width, area.height, area.x, area.y);
}

}  // namespace

MessageBoxScene::MessageBoxScene(SceneHost& host) : Scene(host) {
  titleFont_.height = kTitleHeight;
  textFont_.height = kTextHeight;
}

bool MessageBoxScene::show(std::string_view text, std::string_view title, BoxAction action, BoxButtons buttons,
                           int defaultButton) {
  if (host().currentScene() == this) return false;
  if (observer_) observer_->messageBoxShown(title, text);
  enter();
  action_ = std::move(action);
  buttonSet_ = buttons;
  if (!confirmOverride_.value_or(host().settings().confirmMessages)) {
    answer(defaultButton);
    return true;
  }
  // The scene under the box gets no timer or tick until the box is
  // answered, so neither wakes the player while it waits for an answer.
  host().pauseWindowTimer();
  host().pauseTickTimer();
  holdsTimers_ = true;
  draw(text, title);
  return true;
}

void MessageBoxScene::draw(std::string_view text, std::string_view title) {
  for (TextRenderer* font : {&titleFont_, &textFont_}) applyAntialiasSettings(*font, host().settings());
  const auto [screenWidth, screenHeight] = host().screenSize();
  layout_ = MessageBoxLayout::compute(titleFont_, textFont_, text, title, shownButtonCount(), widestButton(),
                                      screenWidth, screenHeight);
  drawPanel();
  drawTitle(title);
  drawMessage(text);
  makeButtons();
  const Rect& box = layout_.box;
  host().present(box.x, box.y, box.width, box.height);
  host().refreshPointer();
}

void MessageBoxScene::drawPanel() {
  const Rect& box = layout_.box;
  Surface& screen = host().displayScreen();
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
  drawTextInto(host().displayScreen(), titleFont_, title, {box.x, box.y, box.width, layout_.titleBarHeight});
}

void MessageBoxScene::drawMessage(std::string_view text) {
  // The block is as wide as its widest line, but a line that fills the
  // wrap width exactly does not count towards it; drawing at the wrap width
  // breaks the lines where they were measured, so none is pushed below the
  // block.
  Rect area = layout_.text;
  area.width = layout_.wrapWidth;
  drawTextInto(host().displayScreen(), textFont_, text, area);
}

std::int32_t MessageBoxScene::widestButton() const {
  if (buttonSet_ == BoxButtons::OkOnly) return labelWidth(textFont_, kOkLabel);
  return std::max(labelWidth(textFont_, kYesLabel), labelWidth(textFont_, kNoLabel));
}

void MessageBoxScene::makeButtons() {
  const std::string_view first = buttonSet_ == BoxButtons::OkOnly ? kOkLabel.view() : kYesLabel.view();
  addButton(first, layout_.buttonX[kFirstButton]);
  if (buttonSet_ == BoxButtons::OkOnly) return;
  addButton(kNoLabel, layout_.buttonX[kSecondButton]);
}

// The label drawn over the picture under the button, in white and in grey;
// the grey one goes on the screen.
void MessageBoxScene::addButton(std::string_view label, std::int32_t x) {
  const Rect area{x, layout_.buttonY, labelWidth(textFont_, label), textFont_.height};
  Row* button = buttons_.add(area, buttons_.count(), true);
  if (!button) return;
  Surface& screen = host().displayScreen();
  button->capture(RowImage::Background, screen);
  button->paintLabel(RowImage::Highlighted, RowImage::Background, textFont_, label, textFont_.textColour);
  button->paintLabel(RowImage::Normal, RowImage::Background, textFont_, label, kDimColour);
  button->draw(screen);
}

void MessageBoxScene::answer(int index) {
  if (index < kFirstButton || index > kCancel) return;
  if (index != kFirstButton) {
    close();
    return;
  }
  // A copy: the action may show the box again with another action.
  const BoxAction action = action_;
  if (action.closesBox()) close();
  action.run();
}

void MessageBoxScene::onLeftClick(std::int32_t, std::int32_t) {
  if (const std::optional<int> chosen = buttons_.chosen()) answer(*chosen);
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
      present(buttons_.selectPrevious(host().displayScreen()));
      return;
    case vk::Right:
    case vk::Down:
    case vk::Numpad2:
    case vk::Numpad6:
      present(buttons_.selectNext(host().displayScreen()));
      return;
    default:
      return;
  }
}

void MessageBoxScene::onMouseMove(std::uint32_t position) {
  present(buttons_.pointerMoved(lowSigned(position), highSigned(position), host().displayScreen()));
}

void MessageBoxScene::present(const RowSet::Changes& changes) {
  for (const Rect& area : changes) host().present(area.x, area.y, area.width, area.height);
}

void MessageBoxScene::close() {
  if (!savedBackground_.isEmpty()) {
    const Rect& box = layout_.box;
    savedBackground_.copyRect(host().displayScreen(), 0, 0, box.width, box.height, box.x, box.y);
    host().present(box.x, box.y, box.width, box.height);
  }
  savedBackground_.release();
  panel_.release();
  buttons_.clear();
  if (holdsTimers_) {
    holdsTimers_ = false;
    host().resumeWindowTimer();
    host().resumeTickTimer();
  }
  finish();
}

}  // namespace vex
