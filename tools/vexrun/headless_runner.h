#pragma once

// Plays a game folder on the headless backend without waiting for anything:
// when the game would sleep it gets a left click, or, if a click changed
// nothing, the clock jumps to the next timer.  Message boxes answer
// themselves with their default button.  Every executed instruction and
// every message box is written to `out`.

#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/platform/headless/headless_platform.h"
#include "player/ui/message_box_observer.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace vex {

class HeadlessRunner : private MessageBoxObserver {
 public:
  // Exit status when the game can make no more progress.
  static constexpr int kStalledExitStatus = MessageLoop::kStalledExitStatus;

  HeadlessRunner(const std::filesystem::path& gameFolder, std::FILE* out);

  // Plays until the game ends: 0 at `end`, 1 after a fatal or script-error
  // box, kStalledExitStatus when nothing more can happen.
  int run();

  Game& game() { return game_; }
  HeadlessPlatform& headless() { return headless_; }

 private:
  void messageBoxShown(std::string_view title, std::string_view text) override;
  void printLine(const std::string& line);
  bool answerWait();
  bool runnerIsStalled();

  HeadlessPlatform headless_;
  Game game_;
  MessageLoop loop_;
  std::FILE* out_;
  unsigned long long executed_ = 0;
  unsigned long long executedAtLastClick_ = ~0ull;
};

}  // namespace vex
