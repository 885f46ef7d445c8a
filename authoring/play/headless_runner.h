#pragma once

// Plays a game folder on the headless backend, pictures decoded with
// SDL2_image as in the player, without waiting for anything.  When the game
// waits for the player (waitsForPlayer), the scripted player answers with
// its next event, or at a choice with its next answer.  Otherwise, and once
// it has nothing more, the title menu is answered with "最初から始める", and
// a game that would sleep gets a left click, or, if a click changed nothing,
// the clock jumps to the next timer.  While a scene other than the script
// runner asks to be called again (a screen effect timed by the clock), the
// clock moves on by a frame at each call.  Message boxes answer themselves
// with their default button.  Every executed instruction, message box and
// answered choice is written to `out`.
//
// The run stops when it comes back to an instruction with no input of the
// scripted player's in between (it would loop for ever), and after a set
// number of pages.  A run with an observer leaves the loop watch to it.
//
// With a shots folder, the presented display is also written as a PNG at
// every click wait (once its mark shows), every title menu, every choice and
// every message box, which is then drawn and answered with its first button
// (the default button of every box but the full-screen advice, which needs a
// display).

#include "compiler/convert/start_place.h"
#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/platform/headless/headless_platform.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "player/ui/message_box_observer.h"
#include "authoring/play/loop_detector.h"
#include "authoring/play/run_observer.h"
#include "authoring/play/scripted_player.h"
#include "authoring/play/shot_writer.h"
#include "authoring/play/waiting_game.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace vex {

class HeadlessRunner : private MessageBoxObserver, private WaitingGame {
 public:
  // Exit status when the game can make no more progress.
  static constexpr int kStalledExitStatus = MessageLoop::kStalledExitStatus;

  // Without `out` the trace is not printed.
  HeadlessRunner(const std::filesystem::path& gameFolder, std::FILE* out);

  // Plays until the game ends: 0 at `end`, 1 after a fatal or script-error
  // box, kStalledExitStatus when nothing more can happen, when the game
  // loops and at the page limit; stopReason() then says which.
  int run();
  // run() in steps: start() starts the game, each step() is one pass of the
  // message loop and gives run()'s status once the game has ended or stops.
  void start();
  std::optional<int> step();
  // Sees every instruction and box and may answer waits; null for none.
  void setObserver(RunObserver* observer) { observer_ = observer; }
  // Why run() returned kStalledExitStatus ("the game loops from a.txt:3").
  const std::string& stopReason() const { return stopReason_; }
  // The run stops once `pages` pages have ended (new_page executed); call
  // before run().
  void setPageLimit(unsigned long long pages) { pageLimit_ = pages; }
  // Call before run().
  void setShotsFolder(const std::filesystem::path& folder);
  // Where the game reads and writes the player's own files; the game
  // folder unless set.  Call before run().
  void setStateFolder(const std::filesystem::path& folder) { game_.setStateFolder(folder); }
  // The game starts there rather than at the first script's start; call
  // before run().
  void setStartPlace(StartPlace place) { startPlace_ = place; }
  // The input file's events and the --choose answers; call before run().
  void setScriptedPlayer(ScriptedPlayer player) { player_ = std::move(player); }

  Game& game() { return game_; }
  HeadlessPlatform& headless() { return headless_; }

 private:
  void messageBoxShown(std::string_view title, std::string_view text) override;
  bool answerWait();
  bool waitsForPlayer();
  // Points at "最初から始める" and clicks.
  void startFromTitle();
  // In shots mode: a shot of the wait the game is in, if it is one that
  // gets shots.  True or false when that answered the wait, nullopt when it
  // is still to be answered as usual.
  std::optional<bool> shootWait();
  void shoot(std::string_view kind);
  bool runnerIsStalled();
  // Looks at each instruction before it executes, for a loop or the page
  // limit; sets stopReason_ when the run is to stop.
  void watchProgress(const ScriptRunner& runner, std::uint32_t offset, std::span<const std::uint8_t> bytes);
  // "a.txt:3", by the script's source when it lies beside the game.
  std::string placeOf(const ScriptRunner& runner, std::uint32_t offset) const;

  // WaitingGame: what the scripted player does.
  void leftClick() override { headless_.leftClick(); }
  void rightClick() override { headless_.rightClick(); }
  void strokeKey(std::uint32_t virtualKey) override;
  void turnWheel(std::int32_t notches) override { headless_.turnWheel(notches); }
  // Only with a shots folder; the command line asks for one.
  void shoot() override {
    if (shots_) shoot("shot");
  }
  ChoicePrompt* choice() override;
  void print(const std::string& line) override;
  void warn(const std::string& line) override;
  const GameLanguage* language() const override { return &game_.language(); }

  // The Game takes the platform with its decoder when it is made.
  static Platform platformWithDecoder(HeadlessPlatform& headless, PictureDecoder& decoder);

  HeadlessPlatform headless_;
  SdlPictureDecoder pictureDecoder_;
  Game game_;
  MessageLoop loop_;
  std::FILE* out_;
  // Instructions executed and translated pages found full: what a click at
  // a wait moves on.
  unsigned long long progress() { return executed_ + game_.textScene().pageBreaks(); }
  unsigned long long executed_ = 0;
  unsigned long long executedAtLastClick_ = ~0ull;
  ScriptedPlayer player_;
  RunObserver* observer_ = nullptr;
  std::optional<ShotWriter> shots_;
  // The wait last shot, by the instruction count it started at, and whether
  // the click wait's mark has been given time to appear.
  unsigned long long waitShotAt_ = ~0ull;
  bool clickWaitMarkShown_ = false;
  LoopDetector loops_;
  std::optional<unsigned long long> pageLimit_;
  std::optional<StartPlace> startPlace_;
  unsigned long long pagesEnded_ = 0;
  std::string stopReason_;
};

}  // namespace vex
