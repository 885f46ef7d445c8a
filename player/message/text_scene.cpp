#include "player/message/text_scene.h"

#include "common/sjis.h"
#include "player/core/game.h"
#include "player/message/message_window.h"
#include "player/platform/virtual_key.h"

#include <cstring>

namespace vex {
namespace {

// Skipping that passes messages without drawing them.
constexpr std::int32_t kSkipStateHidden = 3;
// Skipping that draws the messages it passes.
constexpr std::int32_t kSkipStateShown = 2;

// The longest start of `text` that fits `limit` bytes without splitting a
// character.
std::size_t fittingLength(std::string_view text, std::size_t limit) {
  std::size_t length = 0;
  while (length < text.size()) {
    const std::size_t next = nextCharacter(text, length);
    if (next > limit) break;
    length = next;
  }
  return length;
}

}  // namespace

void TextScene::start(SceneContext* context, std::string_view text) {
  enter(context);
  text = text.substr(0, text.find('\0'));
  length_ = fittingLength(text, kMaxTextLength);
  std::memcpy(text_, text.data(), length_);
  text_[length_] = '\0';
  cursor_ = 0;

  Game& game = *this->game();
  const bool skip = game.skipDecision();
  game.scriptRunner().markUnitRead();
  if (skip) {
    if (game.skipState() != kSkipStateShown && (game.skipState() == kSkipStateHidden || game.hideMessages())) {
      passSkipped();
      return;
    }
    showWhole();
    return;
  }
  if (game.scriptRunner().instantText() || game.messageSpeed() == 0) {
    showWhole();
    return;
  }
  bringPageBack();
  if (game.startTickTimer(game.messageSpeed()) == 0) showWhole();
}

void TextScene::passSkipped() {
  if (game()->messageWindow().hide()) game()->presentAll();
  finish();
}

void TextScene::showWhole() {
  bringPageBack();
  drawRest();
}

void TextScene::complete() {
  game()->stopTickTimer();
  game()->scriptRunner().setInstantText(1);
  drawRest();
}

void TextScene::drawRest() {
  game()->messageWindow().drawText(remainingText());
  cursor_ = length_;
  finish();
}

void TextScene::bringPageBack() {
  MessageWindow& window = game()->messageWindow();
  if (window.isShown()) return;
  window.newPage();
  window.redrawPage();
}

void TextScene::onLeftClick(std::int32_t, std::int32_t) { complete(); }

void TextScene::onRightClick(std::int32_t, std::int32_t) { complete(); }

void TextScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) complete();
}

void TextScene::onTick() {
  if (cursor_ == length_) {
    game()->stopTickTimer();
    finish();
    return;
  }
  typeNextCharacter();
}

void TextScene::onTimer() {
  if (cursor_ == length_) {
    game()->stopWindowTimer();
    finish();
    return;
  }
  typeNextCharacter();
}

void TextScene::typeNextCharacter() {
  const std::string_view rest = remainingText();
  const std::size_t length = nextCharacter(rest, 0);
  game()->messageWindow().drawText(rest.substr(0, length));
  cursor_ += length;
}

}  // namespace vex
