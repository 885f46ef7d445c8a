#pragma once

// Waits for the player at the end of a message, with the blinking mark at
// the text cursor. A left click or Control ends the wait; the script runner
// is then current again, with the input that came after still queued.

#include "player/host/scene.h"
#include "player/message/wait_mark.h"

#include <cstdint>

namespace vex {

class MessageWindow;
class ScriptProgress;

class ClickWaitScene : public Scene {
 public:
  // Frames of the mark follow each other this many ms apart.
  static constexpr std::uint32_t kMarkPeriodMs = 100;

  // Waits in `window`, for `script`.
  ClickWaitScene(SceneHost& host, MessageWindow& window, ScriptProgress& script)
      : Scene(host), window_(window), script_(script) {}

  // The menu a right click, Escape or keypad 0 opens; null: none.
  void setSystemMenu(Scene* systemMenu) { systemMenu_ = systemMenu; }

  void enter() override;
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onRightClick(std::int32_t x, std::int32_t y) override;
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Back from a menu: the mark blinks again.
  void onResume() override;
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onTimer() override;

  const WaitMark& waitMark() const { return mark_; }

 private:
  void buildMark();
  // Enters a menu over the wait; the mark stops blinking under it, so
  // nothing wakes the player while the menu waits.
  void openAbove(Scene& menu);
  void endWait();

  MessageWindow& window_;
  ScriptProgress& script_;
  WaitMark mark_;
  Scene* systemMenu_ = nullptr;
};

}  // namespace vex
