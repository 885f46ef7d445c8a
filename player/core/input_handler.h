#pragma once

// The Game's own handling of input before a scene sees it: the keys that
// switch the screen mode, start skipping or park the pointer, the menu bar
// in full screen, and the joystick mapped onto clicks and arrow keys.

#include "player/state/skip_state.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace vex {

class InputState;
class SceneHost;
class Window;
class WindowMode;

class InputHandler {
 public:
  // The joystick's button bits in the first parameter of a button message:
  // "changed" bits 8-11, "held" bits 0-3.
  static constexpr std::uint32_t kButton1Changed = 0x0100;
  static constexpr std::uint32_t kButton2Changed = 0x0200;
  static constexpr std::uint32_t kButton3Changed = 0x0400;
  static constexpr std::uint32_t kButton4Changed = 0x0800;

  // What the keys do beyond the current scene and the skip state.
  struct Commands {
    std::function<void()> switchScreenMode;
    std::function<void(std::uint16_t id)> menuCommand;
  };

  // Every reference must outlive the handler.
  InputHandler(SceneHost& host, InputState& input, Window& window, WindowMode& windowMode, Commands commands)
      : host_(host), input_(input), window_(window), windowMode_(windowMode), commands_(std::move(commands)) {}
  InputHandler(const InputHandler&) = delete;
  InputHandler& operator=(const InputHandler&) = delete;

  // A key release: the keys of the Game's table act here and never reach the
  // scene; every other key goes to Scene::onKeyUp.
  void keyReleased(std::uint32_t virtualKey);
  // A key pressed with Alt held: the accelerators Alt+Enter (the screen
  // mode) and Alt+Shift+Enter (the restart question), not repeated while
  // held.  Every other such key does nothing.
  void systemKeyPressed(std::uint32_t virtualKey, bool repeated);
  // A mouse move (packed client position): in full screen the menu-bar rule
  // first, then Scene::onMouseMove.
  void mouseMoved(std::uint32_t position);
  // A mouse move to where the cursor is now.
  void reportCursor();
  // Button 1 left click, 2 right click, 3 Space released, 4 skip to the next choice.
  void joystickButtonsReleased(std::uint32_t buttons);
  // x in the low, y in the high 16 bits, 0 to 65535.
  void joystickMoved(std::uint32_t position);
  // Moves the pointer to the window's bottom-right corner if it lies on the
  // window, so that no hover highlight stays.
  void parkPointer();

  bool pc98Keyboard() const { return pc98Keyboard_; }
  // Only ever switched on: a PC-98 keyboard was seen.
  void notePc98Keyboard(bool found) { pc98Keyboard_ = pc98Keyboard_ || found; }
  // Vertical key in the low 16 bits, horizontal key in the high 16 bits.
  std::uint32_t joystickState() const { return joystickState_; }

 private:
  void startSkipping(SkipState state);
  // One axis: the extremes give their key once, the centre clears the
  // stored key (kept at `shift` in joystickState_), other values do nothing.
  void moveAxis(std::uint32_t value, std::uint32_t lessKey, std::uint32_t moreKey, unsigned shift);

  SceneHost& host_;
  InputState& input_;
  Window& window_;
  WindowMode& windowMode_;
  Commands commands_;
  bool pc98Keyboard_ = false;
  std::uint32_t joystickState_ = 0;
};

}  // namespace vex
