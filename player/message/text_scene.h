#pragma once

// Types one script message into the message window, a character a tick at
// the player's message speed. A click or Control shows the rest at once and
// makes the following messages appear whole until the next click wait.
// While a translation plays, the message's translation is typed out by
// grapheme cluster instead, at the same pace over the same width; when it
// does not fit the page, the part that fits waits for a click and the rest
// goes on on a fresh page (a wait of its own: the script's click waits and
// read flags are not touched).

#include "player/host/scene.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vex {

class ClickWaitScene;
class MessageWindow;
class ScriptProgress;

class TextScene : public Scene {
 public:
  // Longest message kept, in bytes.
  static constexpr std::size_t kMaxTextLength = 1023;

  // Types into `window`; `script` is the script whose messages it shows;
  // a translated page that is full waits in `pageWait`.
  TextScene(SceneHost& host, MessageWindow& window, ScriptProgress& script, ClickWaitScene& pageWait)
      : Scene(host), window_(window), script_(script), pageWait_(pageWait) {}

  // Enters the scene and shows the message: typed out, drawn whole, or
  // passed without drawing when the player skips it.
  void start(std::string_view text);

  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onRightClick(std::int32_t x, std::int32_t y) override;
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onTick() override;
  void onTimer() override;
  // Back from the wait of a full translated page: the rest goes on.
  void onResume() override;

  // How many times a translated page was full with more to come.
  unsigned long long pageBreaks() const { return pageBreaks_; }

  // What is still to be typed.
  std::string_view remainingText() const { return std::string_view(text_ + cursor_, length_ - cursor_); }

 private:
  void passSkipped();
  void showWhole();
  // The player asked for the rest at once.
  void complete();
  void drawRest();
  void typeNextCharacter();
  void bringPageBack();
  void startTranslation(bool skip);
  // The clusters still to type in the translation, typed: at once, or up
  // to the end of a full page.
  void showWholeTranslation();
  void typeNextClusters();
  // The translation is typed to the end of the page and more follows.
  bool translatedPageIsFull() const;
  // After a full page: a click wait, or with skipping none, then the rest.
  void waitForFreshPage();
  void continueTranslation();
  void typingDone();
  // Another language was chosen while the message was typed: the window
  // has drawn the page in it, and the scene finishes.
  bool languageChanged();

  MessageWindow& window_;
  ScriptProgress& script_;
  ClickWaitScene& pageWait_;
  bool translating_ = false;
  // The translated message is typed from this cluster, this many ticks so far.
  std::size_t typingFrom_ = 0;
  std::int64_t ticks_ = 0;
  bool whole_ = false;
  unsigned long long pageBreaks_ = 0;
  char text_[kMaxTextLength] = {};
  std::size_t length_ = 0;
  std::size_t cursor_ = 0;
};

}  // namespace vex
