#pragma once

// Types one script message into the message window, a character a tick at
// the player's message speed. A click or Control shows the rest at once and
// makes the following messages appear whole until the next click wait.

#include "player/host/scene.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vex {

class MessageWindow;
class ScriptProgress;

class TextScene : public Scene {
 public:
  // Longest message kept, in bytes.
  static constexpr std::size_t kMaxTextLength = 1023;

  // Types into `window`; `script` is the script whose messages it shows.
  TextScene(SceneHost& host, MessageWindow& window, ScriptProgress& script)
      : Scene(host), window_(window), script_(script) {}

  // Enters the scene and shows the message: typed out, drawn whole, or
  // passed without drawing when the player skips it.
  void start(std::string_view text);

  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onRightClick(std::int32_t x, std::int32_t y) override;
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onTick() override;
  void onTimer() override;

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

  MessageWindow& window_;
  ScriptProgress& script_;
  char text_[kMaxTextLength] = {};
  std::size_t length_ = 0;
  std::size_t cursor_ = 0;
};

}  // namespace vex
