#include "player/message/text_scene.h"

#include "common/sjis.h"
#include "player/core/game.h"
#include "player/message/message_window.h"
#include "player/message/text_cut.h"
#include "player/platform/virtual_key.h"
#include "player/script/skip_decision.h"

#include <cstring>

namespace vex {
namespace {

// Whether a message that is skipped is passed without being drawn.
bool passesUndrawn(const Game& game) {
  const SkipState state = SkipState(game.skipState());
  if (state == SkipState::ReadOnly) return false;
  return state == SkipState::Hidden || game.hideMessages();
}

}  // namespace

void TextScene::start(SceneContext* context, std::string_view text) {
  enter(context);
  text = cutText(text, kMaxTextLength);
  length_ = text.size();
  std::memcpy(text_, text.data(), length_);
  cursor_ = 0;

  Game& game = *this->game();
  const bool skip = game.skipDecision();
  game.scriptRunner().markUnitRead();
  if (skip) {
    if (passesUndrawn(game)) {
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
