#pragma once

// The real backend: SDL2 for the window, input, timers and the clock.  It
// turns SDL's events into the window messages the Game understands and, as
// the event pump, sleeps in SDL_WaitEvent while the game waits: until the
// next timer is due (the timers run here, on the window thread) or until
// an event or a post from another thread wakes it, so a waiting player uses
// no CPU.  Only with a joystick attached does the wait end every 20 ms, to
// read it.

#include "player/platform/event_pump.h"
#include "player/platform/message_queue.h"
#include "player/platform/platform.h"
#include "player/platform/sdl/sdl_clock.h"
#include "player/platform/sdl/input/sdl_input.h"
#include "player/platform/sdl/input/sdl_joystick.h"
#include "player/platform/sdl/input/sdl_key_router.h"
#include "player/platform/sdl/audio/sdl_media_backend.h"
#include "player/platform/sdl/sdl_timer_service.h"
#include "player/platform/sdl/sdl_window.h"

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace vex {

class SdlPlatform final : public EventPump {
 public:
  // Initialises SDL's video subsystem, and its joystick subsystem when the
  // system may show a joystick, and creates the hidden window.  Check
  // isOpen().
  SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  bool isOpen() const { return window_ && window_->isOpen(); }

  Platform platform();
  void setPictureDecoder(PictureDecoder* decoder) { pictureDecoder_ = decoder; }
  // The media backend, whose sound output is closed before each sleep while
  // nothing sounds.
  void setMedia(SdlMediaBackend* media) { media_ = media; }
  void setMessageOutput(MessageOutput* output) { messageOutput_ = output; }
  void setReadingAids(ReadingAidSwitches* switches) { readingAids_ = switches; }

  MessageQueue& messages() { return messages_; }
  SdlWindow& window() { return *window_; }

  void pollEvents() override;
  // Draws what changed, then sleeps until an event or a post arrives.  False
  // only when SDL can no longer wait for events.
  bool waitEvents() override;
  // Draws what changed, now: for a loop that does not wait here, as a web
  // page's, which returns to the browser between frames instead.
  void drawPending();

 private:
  struct SdlSession {
    SdlSession();
    ~SdlSession();
    bool ok = false;
  };

  void take(const SDL_Event& event);
  void takeKey(const SDL_KeyboardEvent& key);
  void takeMouseMotion(const SDL_MouseMotionEvent& motion);
  void takeMouseButton(const SDL_MouseButtonEvent& button);
  // A button to the menu bar or the game.
  void routeMouseButton(const SDL_MouseButtonEvent& button);
  void takeWindowEvent(const SDL_WindowEvent& window);
  void postPointer(MessageType type, Point windowPixel);
  void replayAfterActivation();
  void followClientArea();
  // In full screen a move of the pointer may show or hide the menu bar,
  // which moves the client area: the events after it wait until the game
  // has taken the move, and are placed where the client area is then.
  bool awaitingPointerMove() const;
  void drawIfDue();

  SdlSession session_;
  MessageQueue messages_;
  std::uint32_t wakeEvent_ = 0;
  std::atomic<bool> wakePending_ = false;
  SdlTimerService timers_;
  SdlClock clock_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<SdlKeyRouter> keys_;
  std::unique_ptr<SdlJoystick> joystick_;
  PictureDecoder* pictureDecoder_ = nullptr;
  SdlMediaBackend* media_ = nullptr;
  MessageOutput* messageOutput_ = nullptr;
  ReadingAidSwitches* readingAids_ = nullptr;
  std::uint64_t lastDraw_ = 0;
  std::uint32_t frameIntervalMs_ = 16;
  bool barAttached_ = true;
  // Buttons of a click that took the focus back, held until the game has
  // taken the activation.
  std::vector<SDL_MouseButtonEvent> afterActivation_;
};

}  // namespace vex
