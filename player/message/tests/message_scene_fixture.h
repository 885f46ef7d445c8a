#pragma once

// A started game whose script runner waits at the end of an empty script,
// on a grey picture, for tests that drive the text scenes by hand: messages
// are delivered one by one without idle calls, and the clock moves only
// when a test says so.

#include "player/core/tests/game_fixture.h"
#include "player/testing/screen_pixels.h"
#include "player/testing/screen_png.h"

#include <algorithm>
#include <cstdint>

namespace vex::testing {

inline constexpr std::uint32_t kPicture = 0x808080;

class MessageSceneFixture : public GameFixture {
 protected:
  void SetUp() override {
    ScriptBuilder script;
    script.labelSet();
    writeCompiled({{"main.txt", *script.build(TrailingEnd::Omit)}});
    startGame();
    fill(game_->displayScreen(), kPicture);
    headless_.window().clearPresented();
  }

  // Hands every queued message to the game, as the message loop would
  // between idle calls.
  void deliver() {
    while (const auto message = headless_.messages().take()) game_->dispatch(*message);
  }
  void advance(std::uint64_t ms) {
    headless_.advance(ms);
    deliver();
  }

  MessageWindow& window() { return game_->messageWindow(); }
  TextRenderer& renderer() { return window().mainRenderer(); }
  Point cursor() { return {renderer().cursorX, renderer().cursorY}; }
  Scene* current() { return game_->currentScene(); }
  Scene* runner() { return &game_->scriptRunner(); }

  // Whether anything but the panel and the bare picture lies in the area.
  bool hasInk(const Rect& area) {
    const PixelBuffer& screen = game_->displayScreen();
    for (std::int32_t y = area.y; y < area.bottom(); ++y) {
      for (std::int32_t x = area.x; x < area.right(); ++x) {
        const std::uint32_t colour = colourAt(screen, x, y);
        if (colour != kPicture && colour != 0x404040) return true;
      }
    }
    return false;
  }
};

}  // namespace vex::testing
