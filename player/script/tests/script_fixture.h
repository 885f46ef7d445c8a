#pragma once

// A game with recording media devices, for tests that run the script
// runner's instructions and the scenes they enter.

#include "common/binary_io.h"
#include "player/core/tests/game_fixture.h"
#include "player/platform/headless/headless_media_backend.h"
#include "player/testing/grey_bmp.h"

#include <string>
#include <vector>

namespace vex::testing {

class ScriptFixture : public GameFixture {
 protected:
  ScriptFixture() { headless_.setMedia(&media_); }
  // The players stop their devices when the Game goes: before the devices do.
  ~ScriptFixture() override {
    loop_.reset();
    game_.reset();
  }

  ScriptRunner& runner() { return game_->scriptRunner(); }
  bool runnerIsCurrent() const { return game_->currentScene() == &game_->scriptRunner(); }

  // Starts a game of one script (the closing end is appended).
  Game& startScript(const ScriptBuilder& builder, bool confirmMessages = true) {
    writeCompiled({{"start.txt", scriptOf(builder)}});
    return startGame(confirmMessages);
  }

  // Executes instructions while the runner is current, at most `count`.
  void runInstructions(int count) {
    for (int k = 0; k < count && runnerIsCurrent(); ++k) runner().step();
  }

  // Hands every queued message to the Game, without idle calls.
  void deliverMessages() {
    while (!headless_.messages().empty()) loop_->runOnce();
  }
  // Lets time pass and delivers what it brought.
  void advance(std::uint64_t ms) {
    headless_.advance(ms);
    deliverMessages();
  }

  // Marks the given units (1-based) of the loaded script read.
  void markRead(std::initializer_list<std::uint16_t> units) {
    const std::uint16_t counter = runner().unitCounter();
    for (const std::uint16_t unit : units) {
      runner().setUnitCounter(unit);
      runner().markUnitRead();
    }
    runner().setUnitCounter(counter);
  }

  std::uint32_t presentedCount() { return std::uint32_t(headless_.window().presented().size()); }

  HeadlessMediaBackend media_{headless_.messages()};
};

}  // namespace vex::testing
