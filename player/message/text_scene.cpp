#include "player/message/text_scene.h"

#include "common/sjis.h"
#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/message/message_window.h"
#include "player/message/text_cut.h"
#include "player/platform/virtual_key.h"
#include "player/state/skip_state.h"

#include <cstring>

namespace vex {
namespace {

// Whether a message that is skipped is passed without being drawn.
bool passesUndrawn(const SceneHost& host) {
  const SkipState state = host.skipState();
  if (state == SkipState::ReadOnly) return false;
  return state == SkipState::Hidden || host.settings().hideMessages;
}

}  // namespace

void TextScene::start(std::string_view text) {
  enter();
  text = cutText(text, kMaxTextLength);
  length_ = text.size();
  std::memcpy(text_, text.data(), length_);
  cursor_ = 0;

  const bool skip = script_.skipDecision();
  script_.markUnitRead();
  if (skip && passesUndrawn(host())) {
    passSkipped();
    return;
  }
  host().announceMessage(text);
  if (skip) {
    showWhole();
    return;
  }
  const std::uint32_t msPerCharacter = std::uint32_t(host().settings().messageSpeed);
  if (script_.instantText() || msPerCharacter == 0) {
    showWhole();
    return;
  }
  bringPageBack();
  if (host().startTickTimer(msPerCharacter) == 0) showWhole();
}

void TextScene::passSkipped() {
  if (window_.hide()) host().presentAll();
  finish();
}

void TextScene::showWhole() {
  bringPageBack();
  drawRest();
}

void TextScene::complete() {
  host().stopTickTimer();
  script_.setInstantText(true);
  drawRest();
}

void TextScene::drawRest() {
  window_.drawText(remainingText());
  cursor_ = length_;
  finish();
}

void TextScene::bringPageBack() {
  if (window_.isShown()) return;
  window_.newPage();
  window_.redrawPage();
}

void TextScene::onLeftClick(std::int32_t, std::int32_t) { complete(); }

void TextScene::onRightClick(std::int32_t, std::int32_t) { complete(); }

void TextScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) complete();
}

void TextScene::onTick() {
  if (cursor_ == length_) {
    host().stopTickTimer();
    finish();
    return;
  }
  typeNextCharacter();
}

void TextScene::onTimer() {
  if (cursor_ == length_) {
    host().stopWindowTimer();
    finish();
    return;
  }
  typeNextCharacter();
}

void TextScene::typeNextCharacter() {
  const std::string_view rest = remainingText();
  const std::size_t length = nextCharacter(rest, 0);
  window_.drawText(rest.substr(0, length));
  cursor_ += length;
}

}  // namespace vex
