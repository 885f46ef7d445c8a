#pragma once

// What the library keeps for each game besides its folder: the reading aids
// it plays with, handed to the player on its command line.

#include <string>
#include <vector>

namespace vex {

struct GameOptions {
  static constexpr int kDefaultWebSocketPort = 6677;

  bool textToClipboard = false;
  bool textToWebSocket = false;
  int webSocketPort = kDefaultWebSocketPort;
  bool readAloud = false;
  // -100 (slowest) to 100; 0 is the speech service's own rate.
  int speechRate = 0;

  friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The player's arguments for these options, before the game folder; none
// for the defaults.
std::vector<std::string> optionArguments(const GameOptions& options);

}  // namespace vex
