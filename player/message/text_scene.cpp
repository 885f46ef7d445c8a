/*
 * Shows one script message and finishes the scene when it is out. start() copies the text, takes
 * the skip decision and then passes the message undrawn, draws it whole or starts a timer whose
 * ticks type it. Untranslated text moves a byte cursor through the copy, while a translation moves
 * a cluster count on the window's page. A full translated page goes through the page wait, or
 * straight on when skipping, until the rest fits.
 */
#include "player/message/text_scene.h"

#include "common/sjis.h"
#include "compiler/decompile/translatable_text.h"
#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/message/click_wait_scene.h"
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
  // The buffer holds exactly kMaxTextLength bytes and gets no terminator, so the cut must come
  // first and length_ marks the end.
  std::memcpy(text_, text.data(), length_);
  cursor_ = 0;
  translating_ = window_.showsTranslation();
  if (translating_) window_.addTranslatedMessage(text);

  // Decided before the unit is marked read, so this message's own mark cannot affect whether it is
  // skipped.
  const bool skip = script_.skipDecision();
  script_.markUnitRead();
  if (skip && passesUndrawn(host())) {
    passSkipped();
    return;
  }
  host().announceMessage(translating_ ? window_.translatedText(sclm::TextKind::Message, text) : cp932ToUtf8Lossy(text));
  if (translating_) {
    startTranslation(skip);
    return;
  }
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
  // A timer id of 0 means that no timer runs; without ticks the message would never finish, so it
  // is drawn whole.
  if (host().startTickTimer(msPerCharacter) == 0) showWhole();
}

void TextScene::passSkipped() {
  if (translating_) window_.passTranslatedText();
  // hide() is false when the window was already hidden, which saves presenting the screen for each
  // message skipped in a row.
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
  if (translating_) {
    showWholeTranslation();
    return;
  }
  drawRest();
}

void TextScene::startTranslation(bool skip) {
  // The page may already hold typed messages; this one goes on from their last cluster.
  typingFrom_ = window_.translatedPage().typed();
  ticks_ = 0;
  whole_ = false;
  if (skip) {
    if (passesUndrawn(host())) {
      passSkipped();
      return;
    }
    showWholeTranslation();
    return;
  }
  const std::uint32_t msPerCharacter = std::uint32_t(host().settings().messageSpeed);
  if (script_.instantText() || msPerCharacter == 0) {
    showWholeTranslation();
    return;
  }
  bringPageBack();
  if (host().startTickTimer(msPerCharacter) == 0) showWholeTranslation();
}

void TextScene::showWholeTranslation() {
  whole_ = true;
  bringPageBack();
  window_.typeTranslation(window_.translatedPage().fittingClusters());
  typingDone();
}

void TextScene::typeNextClusters() {
  const TranslatedPage& page = window_.translatedPage();
  const std::size_t end = page.fittingClusters();
  // The end is worked out afresh from the start cluster and the tick count, then capped at what
  // fits. `page` refers to the window's own page, so the check below sees the new count.
  window_.typeTranslation(std::min(page.typedAfterSteps(typingFrom_, ++ticks_), end));
  if (page.typed() < end) return;
  // The timers stop before typingDone(), which may start a new one for the next page.
  host().stopTickTimer();
  host().stopWindowTimer();
  typingDone();
}

bool TextScene::translatedPageIsFull() const {
  const TranslatedPage& page = window_.translatedPage();
  return page.overflows() && page.typed() >= page.fittingClusters();
}

void TextScene::typingDone() {
  if (translatedPageIsFull()) {
    waitForFreshPage();
    return;
  }
  finish();
}

void TextScene::waitForFreshPage() {
  ++pageBreaks_;
  // While skipping or with Control held the next page follows without a wait; otherwise onResume()
  // goes on after it.
  if (host().skipState() != SkipState::Off || host().isKeyDown(vk::Control)) {
    continueTranslation();
    return;
  }
  pageWait_.enterForFreshPage();
}

bool TextScene::languageChanged() {
  if (translating_ == window_.showsTranslation()) return false;
  // The window drew the whole page, this message too, in the new language.
  host().stopTickTimer();
  host().stopWindowTimer();
  finish();
  return true;
}

void TextScene::onResume() {
  // A return to this scene with no full page pending changes nothing.
  if (translating_ && translatedPageIsFull()) continueTranslation();
}

void TextScene::continueTranslation() {
  window_.continueTranslatedPage();
  typingFrom_ = 0;
  ticks_ = 0;
  const std::uint32_t msPerCharacter = std::uint32_t(host().settings().messageSpeed);
  // whole_ carries over, so a message shown whole stays so on its later pages. The timer is tried
  // last and starts only when no earlier condition holds.
  if (whole_ || script_.instantText() || msPerCharacter == 0 || host().startTickTimer(msPerCharacter) == 0) {
    showWholeTranslation();
  }
}

void TextScene::drawRest() {
  window_.drawText(remainingText());
  cursor_ = length_;
  finish();
}

void TextScene::bringPageBack() {
  if (window_.isShown()) return;
  // The cursor must return to the origin before the stored page is drawn again. A window that is
  // still shown is left alone, as its text is in place.
  window_.newPage();
  window_.redrawPage();
}

void TextScene::onLeftClick(std::int32_t, std::int32_t) { complete(); }

void TextScene::onRightClick(std::int32_t, std::int32_t) { complete(); }

void TextScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Control) complete();
}

void TextScene::onTick() {
  if (languageChanged()) return;
  if (translating_) {
    typeNextClusters();
    return;
  }
  // The end is noticed a tick after the last character, so a message of three characters finishes
  // on the fourth tick and an empty one on the first.
  if (cursor_ == length_) {
    host().stopTickTimer();
    finish();
    return;
  }
  typeNextCharacter();
}

void TextScene::onTimer() {
  if (languageChanged()) return;
  if (translating_) {
    typeNextClusters();
    return;
  }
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
  // The step is a whole character, one or two bytes, so a double-byte one is never drawn in
  // halves. Callers have checked that text remains.
  window_.drawText(rest.substr(0, length));
  cursor_ += length;
}

}  // namespace vex
