/*
 * Stands in for the window system, so a game loop can run on injected input and virtual time. Key
 * and mouse-move calls set the input state before queuing the matching message, so both agree by
 * the time the message is taken. A wait is served by the queue first, then the wait handler, then
 * the next timer.
 */
#include "player/platform/headless/headless_platform.h"

namespace vex {

HeadlessPlatform::HeadlessPlatform() : timers_(clock_) {}

Platform HeadlessPlatform::platform() {
  // The aggregate points into this object, which must outlive it and stay in place. A setter
  // called later does not reach an aggregate already handed out. The two nulls are the display and
  // the menu bar.
  return {&messages_, this, &timers_, &clock_, &input_, &window_, pictureDecoder_, media_, nullptr, nullptr, messageOutput_, readingAids_};
}

bool HeadlessPlatform::waitEvents() {
  if (!messages_.empty()) return true;
  if (waitHandler_) return waitHandler_();
  return advanceToNextTimer();
}

void HeadlessPlatform::advance(std::uint64_t ms) { timers_.fireUntil(clock_.now() + ms); }

bool HeadlessPlatform::advanceToNextTimer() {
  const auto due = timers_.nextDue();
  if (!due) return false;
  timers_.fireUntil(*due);
  return true;
}

void HeadlessPlatform::pressKey(std::uint32_t virtualKey) {
  input_.setKeyHeld(virtualKey, true);
  messages_.post({MessageType::KeyDown, virtualKey, 0});
}

void HeadlessPlatform::releaseKey(std::uint32_t virtualKey) {
  input_.setKeyHeld(virtualKey, false);
  messages_.post({MessageType::KeyUp, virtualKey, 0});
}

void HeadlessPlatform::moveMouse(Point position) {
  input_.setCursorPosition(position);
  messages_.post({MessageType::MouseMove, 0, packPosition(position.x, position.y)});
}

void HeadlessPlatform::leftClick() { click(MessageType::LeftButtonDown, MessageType::LeftButtonUp); }
void HeadlessPlatform::rightClick() { click(MessageType::RightButtonDown, MessageType::RightButtonUp); }
void HeadlessPlatform::middleClick() { click(MessageType::MiddleButtonDown, MessageType::MiddleButtonUp); }

void HeadlessPlatform::turnWheel(std::int32_t notches) {
  // One notch gives 0x00780000, one notch back 0xFF880000.
  messages_.post({MessageType::MouseWheel, packWheel(notches), 0});
}

void HeadlessPlatform::click(MessageType down, MessageType up) {
  const Point at = input_.cursorPosition();
  const std::uint32_t position = packPosition(at.x, at.y);
  messages_.post({down, 0, position});
  messages_.post({up, 0, position});
}

}  // namespace vex
