#include "player/web/browser_loop.h"

#include "player/platform/sdl/sdl_platform.h"
#include "player/platform/web/browser_frame.h"

#include <SDL.h>
#include <emscripten.h>

namespace vex {

namespace {

// A frame's share of work, so that a long run of idle calls (a fast skip)
// still lets the browser draw and take input.
constexpr std::uint64_t kFrameBudgetMs = 12;

}  // namespace

BrowserLoop::BrowserLoop(MessageLoop& loop, SdlPlatform& platform, Ended ended)
    : loop_(loop), platform_(platform), ended_(std::move(ended)) {}

void BrowserLoop::start() { emscripten_set_main_loop_arg(&BrowserLoop::frame, this, 0, false); }

void BrowserLoop::frame(void* self) { static_cast<BrowserLoop*>(self)->runFrame(); }

void BrowserLoop::runFrame() {
  countBrowserFrame();
  const std::uint64_t end = SDL_GetTicks64() + kFrameBudgetMs;
  for (;;) {
    const MessageLoop::Step step = loop_.runOnce();
    if (step == MessageLoop::Step::Ended) {
      emscripten_cancel_main_loop();
      platform_.drawPending();
      ended_(loop_.exitStatus());
      return;
    }
    if (step == MessageLoop::Step::WouldWait || SDL_GetTicks64() >= end) break;
  }
  platform_.drawPending();
}

}  // namespace vex
