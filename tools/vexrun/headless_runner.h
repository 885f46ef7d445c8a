#pragma once

// Plays a game folder on the headless backend, pictures decoded with
// SDL2_image as in the player, without waiting for anything:
// when the game would sleep it gets a left click, or, if a click changed
// nothing, the clock jumps to the next timer.  Message boxes answer
// themselves with their default button.  Every executed instruction and
// every message box is written to `out`.
//
// With a shots folder, the presented display is also written as a PNG at
// every click wait (once its mark shows) and every message box, which is
// then drawn and answered with its first button.

#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/platform/headless/headless_platform.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "player/ui/message_box_observer.h"
#include "tools/vexrun/shot_writer.h"

#include <cstdio>
#include <filesystem>
#include <optional>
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
  // Call before run().
  void setShotsFolder(const std::filesystem::path& folder);
  // Where the game reads and writes the player's own files; the game
  // folder unless set.  Call before run().
  void setStateFolder(const std::filesystem::path& folder) { game_.setStateFolder(folder); }

  Game& game() { return game_; }
  HeadlessPlatform& headless() { return headless_; }

 private:
  void messageBoxShown(std::string_view title, std::string_view text) override;
  void printLine(const std::string& line);
  bool answerWait();
  // In shots mode: a shot of the wait the game is in, if it is one that
  // gets shots.  True or false when that answered the wait, nullopt when it
  // is still to be answered as usual.
  std::optional<bool> shootWait();
  void shoot(std::string_view kind);
  bool runnerIsStalled();

  // The Game takes the platform with its decoder when it is made.
  static Platform platformWithDecoder(HeadlessPlatform& headless, PictureDecoder& decoder);

  HeadlessPlatform headless_;
  SdlPictureDecoder pictureDecoder_;
  Game game_;
  MessageLoop loop_;
  std::FILE* out_;
  unsigned long long executed_ = 0;
  unsigned long long executedAtLastClick_ = ~0ull;
  std::optional<ShotWriter> shots_;
  // The click wait last shot, by the instruction count it started at, and
  // whether its mark has been given time to appear.
  unsigned long long clickWaitShotAt_ = ~0ull;
  bool clickWaitMarkShown_ = false;
};

}  // namespace vex
