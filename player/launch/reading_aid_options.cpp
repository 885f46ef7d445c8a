/*
 * Turns a game's options back into the arguments that parsePlayerOptions reads, leaving out what
 * equals the default.
 */
#include "player/launch/reading_aid_options.h"

namespace vex {

// A port or rate whose aid is off is dropped, and so reads back as the default.
std::vector<std::string> commandLineOf(const ReadingAidOptions& options) {
  std::vector<std::string> arguments;
  std::string textOut;
  if (options.textToClipboard) textOut = "clipboard";
  // One list argument carries both outputs, as in "clipboard,websocket"; the comma goes in just
  // when something precedes it.
  if (options.textToWebSocket) textOut += textOut.empty() ? "websocket" : ",websocket";
  if (!textOut.empty()) arguments.insert(arguments.end(), {"--text-out", textOut});
  if (options.textToWebSocket && options.webSocketPort != ReadingAidOptions::kDefaultWebSocketPort) {
    arguments.insert(arguments.end(), {"--websocket-port", std::to_string(options.webSocketPort)});
  }
  if (options.readAloud) {
    arguments.push_back("--read-aloud");
    if (options.speechRate != 0) arguments.insert(arguments.end(), {"--speech-rate", std::to_string(options.speechRate)});
  }
  return arguments;
}

std::vector<std::string> commandLineOf(const GameOptions& options) {
  std::vector<std::string> arguments;
  if (!options.uiLanguage.empty()) arguments.insert(arguments.end(), {"--ui-language", options.uiLanguage});
  for (std::string& argument : commandLineOf(options.readingAids)) arguments.push_back(std::move(argument));
  return arguments;
}

}  // namespace vex
