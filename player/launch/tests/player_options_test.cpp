/*
 * Checks the command line in both directions: what parsePlayerOptions takes or refuses, and
 * whether the arguments commandLineOf writes are read back as equal options. The parsing tests run
 * tables of cases, each an argument list with the values or the error text expected. The round
 * trip tests start from options instead, compare the exact arguments, then parse these again, so a
 * change of spelling on one side shows up here.
 */
#include "player/launch/player_options.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using Arguments = std::vector<std::string>;

// The cases cover both ways to give a value, as the next argument or after an equals sign, and the
// folder before or after the options. Fields that no argument names must keep their defaults, such
// as port 6677.
TEST(PlayerOptionsTest, TheReadingAidsAndTheGameFolderAreTaken) {
  struct Case {
    Arguments arguments;
    bool clipboard;
    bool websocket;
    int port;
    bool aloud;
    int rate;
    const char* folder;
  };
  for (const Case& c : {
           Case{{}, false, false, 6677, false, 0, ""},
           Case{{"game"}, false, false, 6677, false, 0, "game"},
           Case{{"--text-out", "clipboard,websocket", "game"}, true, true, 6677, false, 0, "game"},
           Case{{"--text-out=websocket", "--websocket-port=7000"}, false, true, 7000, false, 0, ""},
           Case{{"--read-aloud", "--speech-rate", "-40", "game"}, false, false, 6677, true, -40, "game"},
           Case{{"game", "--text-out", "clipboard"}, true, false, 6677, false, 0, "game"},
       }) {
    const ParsedPlayerOptions parsed = parsePlayerOptions(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments[0]);
    // An ASSERT leaves the whole test, so the cases after a refused one do not run; the EXPECTs
    // below carry on.
    ASSERT_EQ(parsed.error, "");
    const ReadingAidOptions& o = parsed.options.game.readingAids;
    EXPECT_EQ(o.textToClipboard, c.clipboard);
    EXPECT_EQ(o.textToWebSocket, c.websocket);
    EXPECT_EQ(o.webSocketPort, c.port);
    EXPECT_EQ(o.readAloud, c.aloud);
    EXPECT_EQ(o.speechRate, c.rate);
    // No folder and an empty one compare alike here.
    EXPECT_EQ(parsed.options.gameFolder.value_or("").string(), c.folder);
  }
}

// Error texts are compared in full, so rewording a message means changing its case. Port 0 and
// rate 101 lie one step outside their ranges, and 80x shows that digits followed by other
// characters are refused, not read as 80.
TEST(PlayerOptionsTest, AWrongCommandLineIsRefusedWithItsReason) {
  struct Case {
    Arguments arguments;
    const char* error;
  };
  for (const Case& c : {
           Case{{"--text-out", "screen"}, "--text-out: unknown output \"screen\" (clipboard, websocket)"},
           Case{{"--text-out"}, "--text-out needs a list"},
           Case{{"--text-out="}, "--text-out: no output given"},
           Case{{"--websocket-port", "0"}, "--websocket-port needs a port from 1 to 65535"},
           Case{{"--websocket-port", "80x"}, "--websocket-port needs a port from 1 to 65535"},
           Case{{"--speech-rate", "101"}, "--speech-rate needs a rate from -100 to 100"},
           Case{{"--fast"}, "unknown option --fast"},
           Case{{"one", "two"}, "one game folder only, not also two"},
           Case{{"--library", "game"}, "--library takes no game folder"},
       }) {
    EXPECT_EQ(parsePlayerOptions(c.arguments).error, c.error);
  }
  EXPECT_TRUE(parsePlayerOptions({"-h"}).options.help);
  EXPECT_TRUE(parsePlayerOptions({"--library"}).options.library);
  EXPECT_EQ(parsePlayerOptions({"--ui-language", "en", "game"}).options.game.uiLanguage, "en");
  EXPECT_EQ(parsePlayerOptions({"--ui-language"}).error, "--ui-language needs a language, such as en");
  EXPECT_EQ(parsePlayerOptions({"--start"}).error, "--start needs a place, such as start.txt:12");
  const PlayerOptions authoring = parsePlayerOptions({"--start", "start.txt:12", "--watch", "game"}).options;
  EXPECT_EQ(authoring.startPlace, "start.txt:12");
  EXPECT_TRUE(authoring.watch);
}

// Clipboard with WebSocket, a port of its own, and reading aloud at rate 25 each go out and back;
// default options must give no arguments.
TEST(ReadingAidOptionsTest, TheLibrarysArgumentsReadBackAsTheSameOptions) {
  using Arguments = std::vector<std::string>;
  ReadingAidOptions both;
  both.textToClipboard = both.textToWebSocket = true;
  ReadingAidOptions elsewhere;
  elsewhere.textToWebSocket = true;
  elsewhere.webSocketPort = 7000;
  ReadingAidOptions aloud;
  aloud.readAloud = true;
  aloud.speechRate = 25;
  struct Case {
    ReadingAidOptions options;
    Arguments arguments;
  };
  for (const Case& c : {Case{{}, {}}, Case{both, {"--text-out", "clipboard,websocket"}},
                        Case{elsewhere, {"--text-out", "websocket", "--websocket-port", "7000"}},
                        Case{aloud, {"--read-aloud", "--speech-rate", "25"}}}) {
    EXPECT_EQ(commandLineOf(c.options), c.arguments);
    const ParsedPlayerOptions parsed = parsePlayerOptions(c.arguments);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.game.readingAids, c.options);
  }
}

TEST(ReadingAidOptionsTest, TheLanguageComesFirstAndReadsBack) {
  GameOptions options;
  options.uiLanguage = "en";
  options.readingAids.readAloud = true;
  const std::vector<std::string> arguments = commandLineOf(options);
  EXPECT_EQ(arguments, (std::vector<std::string>{"--ui-language", "en", "--read-aloud"}));
  // Equality covers the language and the reading aids together.
  EXPECT_EQ(parsePlayerOptions(arguments).options.game, options);
}

}  // namespace
}  // namespace vex
