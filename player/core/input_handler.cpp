/*
 * Turns key, mouse and joystick input into calls on the host's current scene, a skip state set on
 * the host, or one of the commands supplied at construction. Joystick directions and the third
 * button go through keyReleased, so they obey the same key table as the keyboard. Real mouse moves
 * and the one reported after parking the pointer both pass through mouseMoved. The scene is
 * fetched from the host at each use, may be null, and is not kept between calls.
 */
#include "player/core/input_handler.h"

#include "player/core/menu_model.h"
#include "player/core/window_mode.h"
#include "player/host/scene.h"
#include "player/host/scene_host.h"
#include "player/platform/input_state.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"
#include "player/platform/window.h"

namespace vex {

namespace {

enum class Axis { Less, Centre, More, Other };

// Only the extremes and the centre count; readings between them are ignored.
Axis axisOf(std::uint32_t value) {
  switch (value) {
    case 0:
    case 256:
      return Axis::Less;
    case 32767:
    case 32768:
      return Axis::Centre;
    case 65280:
    case 65535:
      return Axis::More;
    default:
      return Axis::Other;
  }
}

}  // namespace

// Multiply and Divide act only without a PC-98 keyboard, End and Home only with one. The pair that
// is off is still swallowed here and does not reach onKeyUp. With no current scene, even the keys
// that need none do nothing.
void InputHandler::keyReleased(std::uint32_t virtualKey) {
  Scene* scene = host_.currentScene();
  if (!scene) return;
  const Point at = input_.cursorPosition();
  switch (virtualKey) {
    case vk::Return:
      scene->onLeftClick(at.x, at.y);
      return;
    case vk::F1:
      commands_.switchScreenMode();
      return;
    case vk::F2:
      startSkipping(SkipState::ReadOnly);
      return;
    case vk::F3:
    case vk::Subtract:
      startSkipping(SkipState::Hidden);
      return;
    case vk::Multiply:
      if (!pc98Keyboard_) startSkipping(SkipState::ReadOnly);
      return;
    case vk::Divide:
      if (!pc98Keyboard_) commands_.switchScreenMode();
      return;
    case vk::End:
      if (pc98Keyboard_) startSkipping(SkipState::ReadOnly);
      return;
    case vk::Home:
      if (pc98Keyboard_) commands_.switchScreenMode();
      return;
    case vk::Delete:
    case vk::Numpad5:
      parkPointer();
      return;
    default:
      scene->onKeyUp(virtualKey, at.x, at.y);
      return;
  }
}

void InputHandler::systemKeyPressed(std::uint32_t virtualKey, bool repeated) {
  if (virtualKey != vk::Return || repeated) return;
  commands_.menuCommand(input_.isKeyDown(vk::Shift) ? menu_id::Restart : menu_id::ToggleWindowMode);
}

void InputHandler::startSkipping(SkipState state) {
  // Set before the scene gets its Control press, so that a scene reading the state there finds the
  // new one.
  host_.setSkipState(state);
  const Point at = input_.cursorPosition();
  if (Scene* scene = host_.currentScene()) scene->onKeyDown(vk::Control, at.x, at.y);
}

void InputHandler::mouseMoved(std::uint32_t position) {
  windowMode_.pointerMoved(highSigned(position));
  if (Scene* scene = host_.currentScene()) scene->onMouseMove(position);
}

void InputHandler::joystickButtonsReleased(std::uint32_t buttons) {
  const Point at = input_.cursorPosition();
  if (buttons & kButton1Changed) {
    if (Scene* scene = host_.currentScene()) scene->onLeftClick(at.x, at.y);
  }
  if (buttons & kButton2Changed) {
    // Fetched again because the left click above may have changed the scene; one message can carry
    // several buttons.
    if (Scene* scene = host_.currentScene()) scene->onRightClick(at.x, at.y);
  }
  if (buttons & kButton3Changed) keyReleased(vk::Space);
  if (buttons & kButton4Changed) commands_.menuCommand(menu_id::SkipToChoice);
}

void InputHandler::joystickMoved(std::uint32_t position) {
  moveAxis(position >> 16, vk::Up, vk::Down, 0);
  moveAxis(position & 0xFFFF, vk::Left, vk::Right, 16);
}

// For x readings 65535, 65535, 40000, 32767, 65535, Right is released on the first and last only:
// the second matches the stored key, 40000 returns without touching it, and the centre clears it.
// Going straight from one extreme to the other also releases a key.
void InputHandler::moveAxis(std::uint32_t value, std::uint32_t lessKey, std::uint32_t moreKey, unsigned shift) {
  const std::uint32_t stored = (joystickState_ >> shift) & 0xFFFF;
  std::uint32_t key = 0;
  switch (axisOf(value)) {
    case Axis::Less:
      key = lessKey;
      break;
    case Axis::More:
      key = moreKey;
      break;
    case Axis::Centre:
      break;
    case Axis::Other:
      return;
  }
  joystickState_ = (joystickState_ & ~(0xFFFFu << shift)) | (key << shift);
  // One key release when a direction is entered, none while it is held.
  if (key != 0 && key != stored) keyReleased(key);
}

void InputHandler::parkPointer() {
  const Rect window = window_.bounds();
  const Point at = input_.cursorPosition();
  const bool onWindow = at.x >= window.x && at.y >= window.y && at.x <= window.right() && at.y <= window.bottom();
  if (!onWindow) return;
  input_.setCursorPosition({window.right() - 1, window.bottom() - 1});
  // Passes the new position on as a mouse move, so the scene can drop its highlight at once.
  reportCursor();
}

void InputHandler::reportCursor() {
  const Point at = input_.cursorPosition();
  mouseMoved(packPosition(at.x, at.y));
}

}  // namespace vex
