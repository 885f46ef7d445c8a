#pragma once

// The reading aids and the interface language a run plays with: from
// vex091's command line, and kept per game by the game library, which
// hands them to the player as arguments.

#include <string>
#include <vector>

namespace vex {

struct ReadingAidOptions {
  static constexpr int kDefaultWebSocketPort = 6677;
  static constexpr int kSlowestSpeechRate = -100;
  static constexpr int kFastestSpeechRate = 100;

  bool textToClipboard = false;
  bool textToWebSocket = false;
  int webSocketPort = kDefaultWebSocketPort;
  bool readAloud = false;
  // 0 is the speech service's own rate.
  int speechRate = 0;

  bool any() const { return textToClipboard || textToWebSocket || readAloud; }
  friend bool operator==(const ReadingAidOptions&, const ReadingAidOptions&) = default;
};

// What a game plays with besides its folder: the language of the player's
// own texts and the reading aids.
struct GameOptions {
  // A gettext code; empty for the original Japanese.
  std::string uiLanguage;
  ReadingAidOptions readingAids;

  friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// vex091's arguments for these options; none for the defaults.
std::vector<std::string> commandLineOf(const ReadingAidOptions& options);
// The language's, then the reading aids'.
std::vector<std::string> commandLineOf(const GameOptions& options);

}  // namespace vex
