#pragma once

// The backend for tests and the headless runner: time moves only through
// advance(), input arrives only through the injection calls, and the window
// keeps every presented picture.

#include "player/platform/event_pump.h"
#include "player/platform/headless/headless_input.h"
#include "player/platform/headless/headless_timer_service.h"
#include "player/platform/headless/headless_window.h"
#include "player/platform/headless/virtual_clock.h"
#include "player/platform/message_queue.h"
#include "player/platform/platform.h"

#include <cstdint>
#include <functional>

namespace vex {

class HeadlessPlatform final : public EventPump {
 public:
  HeadlessPlatform();

  // The aggregate for the Game.  The picture decoder, the media backend,
  // the message output and the reading aids are whatever was set below (null
  // until then).
  Platform platform();
  void setPictureDecoder(PictureDecoder* decoder) { pictureDecoder_ = decoder; }
  void setMedia(MediaBackend* media) { media_ = media; }
  void setMessageOutput(MessageOutput* output) { messageOutput_ = output; }
  void setReadingAids(ReadingAidSwitches* switches) { readingAids_ = switches; }

  // Nothing arrives by itself, so there is nothing to poll.
  void pollEvents() override {}
  // Returns at once if a message is queued.  Otherwise asks the wait handler
  // if one is set, else moves the clock to the next timer that falls due.
  // False when neither brings anything.
  bool waitEvents() override;
  // Decides what happens when the game would sleep: post input, advance the
  // clock, or return false to say nothing will come.
  void setWaitHandler(std::function<bool()> handler) { waitHandler_ = std::move(handler); }

  // Moves the clock ms forward, firing every timer callback that falls due,
  // in time order.
  void advance(std::uint64_t ms);
  // Moves the clock to the moment the next timer falls due and fires what is
  // due then.  False, and the clock unchanged, while no timer runs.
  bool advanceToNextTimer();

  // Input as the window system would deliver it.  Keys and clicks use the
  // cursor position set last; buttons post their press and their release.
  void pressKey(std::uint32_t virtualKey);
  void releaseKey(std::uint32_t virtualKey);
  void moveMouse(Point position);
  void leftClick();
  void rightClick();
  void middleClick();
  // Notches away from the player when positive.
  void turnWheel(std::int32_t notches);
  void post(const Message& message) { messages_.post(message); }

  MessageQueue& messages() { return messages_; }
  VirtualClock& clock() { return clock_; }
  HeadlessTimerService& timers() { return timers_; }
  HeadlessInput& input() { return input_; }
  HeadlessWindow& window() { return window_; }

 private:
  void click(MessageType down, MessageType up);

  MessageQueue messages_;
  VirtualClock clock_;
  HeadlessTimerService timers_;
  HeadlessInput input_;
  HeadlessWindow window_;
  PictureDecoder* pictureDecoder_ = nullptr;
  MediaBackend* media_ = nullptr;
  MessageOutput* messageOutput_ = nullptr;
  ReadingAidSwitches* readingAids_ = nullptr;
  std::function<bool()> waitHandler_;
};

}  // namespace vex
