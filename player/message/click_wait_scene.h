#pragma once

// Waits for the player at the end of a message, with the blinking mark at
// the text cursor and the quick button bar under the message window. A left
// click outside the bar's buttons or Control ends the wait; the script
// runner is then current again, with the input that came after still
// queued. The bar, a right click, Escape, Space, the keys up and the wheel
// open the menus, the window-hidden view and the backlog on top of the wait,
// which waits on when they finish.

#include "player/host/scene.h"
#include "player/message/wait_mark.h"

#include <cstdint>

namespace vex {

class BacklogScene;
class MessageWindow;
class QuickButtonBar;
class ScriptProgress;
struct QuickMenus;

class ClickWaitScene : public Scene {
 public:
  // Frames of the mark follow each other this many ms apart.
  static constexpr std::uint32_t kMarkPeriodMs = 100;

  // Waits in `window`, for `script`; opens `backlog` and `menus`.
  ClickWaitScene(SceneHost& host, MessageWindow& window, ScriptProgress& script, BacklogScene& backlog,
                 const QuickMenus& menus)
      : Scene(host), window_(window), script_(script), backlog_(backlog), menus_(menus) {}

  void enter() override;
  // The wait at the end of a translated page that goes on on a fresh one:
  // the same wait, after which the scene it waits for goes on; no read unit
  // of the script is passed.
  void enterForFreshPage();
  // On a bar button: its menu, the backlog, or skipping to the next choice;
  // elsewhere: the wait ends.
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  // The system menu.
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // Escape and keypad 0 as a right click; Space the window-hidden view;
  // Page Up, Up and keypad 8 the backlog.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Back from a menu or the backlog: the mark blinks again.
  void onResume() override;
  void onKeyDown(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onMouseMove(std::uint32_t position) override;
  // A notch away from the player opens the backlog.
  void onMouseWheel(std::uint32_t wheel) override;
  void onTimer() override;

  const WaitMark& waitMark() const { return mark_; }
  // The page was drawn again (in another language): the mark goes to where
  // its text ends now.
  void placeMarkAgain();

 private:
  QuickButtonBar& bar();
  void buildMark();
  // Enters a scene over the wait unless it is null; the mark stops
  // blinking under it, so nothing wakes the player while the scene waits.
  void openAbove(Scene* scene);
  // The same from the bar, whose highlight goes first.
  void openFromBar(Scene* scene);
  void openBacklog();
  // "早送": skipping to the next choice starts, which passes this wait.
  void fastForward();
  void endWait();

  MessageWindow& window_;
  ScriptProgress& script_;
  BacklogScene& backlog_;
  const QuickMenus& menus_;
  WaitMark mark_;
  bool forFreshPage_ = false;
};

}  // namespace vex
