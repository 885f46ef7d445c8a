#pragma once

// Reads each message aloud through the desktop's speech service
// (speech-dispatcher), in the language of its text, and stops at the
// player's click.  The service is spoken to on a thread of its own, so a
// busy or hung service never holds up the game.

#include "player/platform/message_output.h"
#include "player/reading_aids/dropping_queue.h"

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace vex {

class SpeechReader final : public MessageOutput {
 public:
  // Rates run from -100 (slowest) to 100; 0 is the service's own.
  static constexpr int kSlowestRate = -100;
  static constexpr int kFastestRate = 100;

  // Connects on its own thread; when the service cannot be reached, says so
  // in one line on standard error and reads nothing.
  explicit SpeechReader(int rate);
  SpeechReader(const SpeechReader&) = delete;
  SpeechReader& operator=(const SpeechReader&) = delete;
  ~SpeechReader() override;

  void messageShown(std::string_view text) override;
  void playerMovedOn() override;

 private:
  // The worker: connects, then speaks what is queued until closed.
  void run(int rate);
  DroppingQueue queued_;
  std::atomic<bool> cancelPending_{false};
  std::thread thread_;
};

// Whether the speech service answers now; `reason` says why not.
bool speechServiceAnswers(std::string& reason);

// The speech service's name of the language a UTF-8 text is written in:
// "ja" for Japanese script, "" (the service's default) for anything else.
std::string speechLanguageOf(std::string_view text);

}  // namespace vex
