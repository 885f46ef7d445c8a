#pragma once

// The player's message loop driven by the browser: a page may not block, so
// once per frame it takes the messages and idle calls that are due, draws
// what changed and returns to the browser, which calls it again at its next
// frame.

#include "player/core/message_loop.h"

#include <functional>

namespace vex {

class SdlPlatform;

class BrowserLoop {
 public:
  // Called once, with the game's exit status, when the game has ended.
  using Ended = std::function<void(int status)>;

  BrowserLoop(MessageLoop& loop, SdlPlatform& platform, Ended ended);

  // Hands the loop to the browser; returns at once.
  void start();

 private:
  static void frame(void* self);
  void runFrame();

  MessageLoop& loop_;
  SdlPlatform& platform_;
  Ended ended_;
};

}  // namespace vex
