/*
 * Turns the command line into PlayerOptions in one pass from left to right. parsePlayerOptions()
 * takes arguments without a leading dash as the game folder and hands the others to applyOption(),
 * which fetches values through the shared ArgumentReader. Errors travel as text, with the empty
 * string for success, and the first one ends the parsing.
 */
#include "player/launch/player_options.h"

#include <charconv>
#include <string_view>

namespace vex {

const char* const kPlayerUsage =
    "usage: vex091 [--language LANG] [--ui-language LANG] [--start FILE:LINE] [--watch]\n"
    "              [--text-out clipboard,websocket] [--websocket-port PORT]\n"
    "              [--read-aloud] [--speech-rate RATE] [GAMEDIR]\n"
    "       vex091 --library\n"
    "\n"
    "Plays the game in GAMEDIR (default: the current folder): the first compiled\n"
    "script (*.asm) in name order, with its pictures and sounds.  Without GAMEDIR,\n"
    "in a folder that holds no game, the game library opens.\n"
    "  --language LANG        plays the translation translations/LANG.po of GAMEDIR\n"
    "                         (a gettext code such as fr or zh_CN; empty: the\n"
    "                         original) instead of the language chosen last in its menu\n"
    "  --ui-language LANG     shows the player's own menus, boxes and buttons in\n"
    "                         LANG, a gettext code such as en, kept for the game's\n"
    "                         next starts (game: the game's language again, where\n"
    "                         the player has a catalogue for it, else Japanese)\n"
    "  --start FILE:LINE      starts at the page holding that line of a source beside\n"
    "                         the game (or FILE:LABEL, at the label), with a fresh state\n"
    "  --watch                compiles the sources beside the game again whenever one\n"
    "                         is saved, and plays on at the same page; an error shows\n"
    "                         in a box\n"
    "  --text-out LIST        each message as it is shown, to the clipboard and/or\n"
    "                         a WebSocket on 127.0.0.1 (LIST: clipboard, websocket)\n"
    "  --websocket-port PORT  the WebSocket's port (default 6677)\n"
    "  --read-aloud           each message read aloud by the speech service\n"
    "  --speech-rate RATE     -100 (slowest) to 100 (fastest); 0 is the service's own\n"
    "  --library              opens the game library\n";

namespace {

// Accepts the text only if all of it is one decimal number within the bounds, both included. "12x"
// stops before the end, "+5" and "" do not parse, and a number too large for int comes back as an
// error; each gives nullopt.
std::optional<int> numberIn(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

// Switches on each output named in the comma-separated list and returns the error text, or "" when
// all is well. For "clipboard,websocket" the first round takes "clipboard" and leaves "websocket",
// the second leaves nothing. Names taken before an unknown one stay switched on.
std::string setTextOut(std::string_view list, ReadingAidOptions& options) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    if (name == "clipboard")
      options.textToClipboard = true;
    else if (name == "websocket")
      options.textToWebSocket = true;
    else
      return "--text-out: unknown output \"" + std::string(name) + "\" (clipboard, websocket)";
    // A comma at the end leaves an empty rest and is accepted; one at the start gives an empty
    // name, which is unknown.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  // Catches an empty list, as in "--text-out=". An output switched on by an earlier --text-out
  // also satisfies this.
  if (!options.textToClipboard && !options.textToWebSocket) return "--text-out: no output given";
  return "";
}

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
struct ArgumentReader {
  // Held by reference, and valueOf() returns views into these strings, so the list must outlive
  // the reader and the views taken from it.
  const std::vector<std::string>& arguments;
  std::size_t at = 0;

  // Gives nullopt when the value is absent or the argument merely begins with the name:
  // "--starting" is neither "--start" nor "--start=...". A value that is present but empty, as in
  // "--start=", comes back as an empty view, which the caller has to judge.
  std::optional<std::string_view> valueOf(std::string_view argument, std::string_view name) {
    if (argument.starts_with(std::string(name) + "=")) return argument.substr(name.size() + 1);
    if (argument != name || at + 1 >= arguments.size()) return std::nullopt;
    // Moves the shared position onto the value, so that the main loop does not read it as an
    // argument of its own. The value may begin with a dash, which "--speech-rate -20" depends on.
    return arguments[++at];
  }
};

// Applies one option and returns the error text, "" for success. Options that take a value are
// matched by prefix to let in both "--name VALUE" and "--name=VALUE"; valueOf() then checks the
// exact name.
std::string applyOption(std::string_view argument, ArgumentReader& reader, PlayerOptions& options) {
  if (argument == "--help" || argument == "-h") {
    // Parsing goes on after this, so a wrong option further on is still reported.
    options.help = true;
    return "";
  }
  ReadingAidOptions& aids = options.game.readingAids;
  if (argument == "--watch") {
    options.watch = true;
    return "";
  }
  if (argument.starts_with("--start")) {
    const auto place = reader.valueOf(argument, "--start");
    if (!place || place->empty()) return "--start needs a place, such as start.txt:12";
    options.startPlace = std::string(*place);
    return "";
  }
  if (argument == "--library") {
    options.library = true;
    return "";
  }
  if (argument == "--read-aloud") {
    aids.readAloud = true;
    return "";
  }
  if (argument.starts_with("--text-out")) {
    const auto list = reader.valueOf(argument, "--text-out");
    return list ? setTextOut(*list, aids) : "--text-out needs a list";
  }
  if (argument.starts_with("--language")) {
    const auto language = reader.valueOf(argument, "--language");
    // Unlike --ui-language, an empty value is accepted here: it stands for the original.
    if (!language) return "--language needs a language, such as fr";
    options.language = std::string(*language);
    return "";
  }
  if (argument.starts_with("--ui-language")) {
    const auto language = reader.valueOf(argument, "--ui-language");
    if (!language || language->empty()) return "--ui-language needs a language, such as en";
    options.game.uiLanguage = *language;
    return "";
  }
  if (argument.starts_with("--websocket-port")) {
    const auto value = reader.valueOf(argument, "--websocket-port");
    // A missing value and a bad number both end as nullopt and share one message.
    const auto port = value ? numberIn(*value, 1, 65535) : std::nullopt;
    if (!port) return "--websocket-port needs a port from 1 to 65535";
    // Sets the number only; the WebSocket output itself is switched on by --text-out.
    aids.webSocketPort = *port;
    return "";
  }
  if (argument.starts_with("--speech-rate")) {
    const auto value = reader.valueOf(argument, "--speech-rate");
    const auto rate = value ? numberIn(*value, ReadingAidOptions::kSlowestSpeechRate, ReadingAidOptions::kFastestSpeechRate) : std::nullopt;
    // The message spells out the limits held by the two constants, so they have to change
    // together.
    if (!rate) return "--speech-rate needs a rate from -100 to 100";
    aids.speechRate = *rate;
    return "";
  }
  return "unknown option " + std::string(argument);
}

}  // namespace

ParsedPlayerOptions parsePlayerOptions(const std::vector<std::string>& arguments) {
  ParsedPlayerOptions parsed;
  ArgumentReader reader{arguments};
  // reader.at is also moved by valueOf(): for "--start a.txt:3 game" it goes from 0 to 1 inside
  // the option, and the loop then continues at 2 with the folder.
  for (; reader.at < arguments.size(); ++reader.at) {
    const std::string_view argument = arguments[reader.at];
    // A lone "-" counts as a folder name, as does an empty argument.
    if (!argument.starts_with("-") || argument == "-") {
      // The options read so far are dropped with this error, whereas an error from applyOption()
      // returns them along with the text.
      if (parsed.options.gameFolder) return {{}, "one game folder only, not also " + std::string(argument)};
      parsed.options.gameFolder = std::filesystem::path(argument);
      continue;
    }
    parsed.error = applyOption(argument, reader, parsed.options);
    if (!parsed.error.empty()) return parsed;
  }
  // Checked after the loop, so that the order of the two arguments does not matter.
  if (parsed.options.library && parsed.options.gameFolder) return {{}, "--library takes no game folder"};
  return parsed;
}

}  // namespace vex
