// The scripted player against a recording stand-in for the game: one event
// per wait, in the file's order, and the choices answered through the
// choice's prompt.

#include "authoring/play/scripted_player.h"

#include "common/sjis.h"
#include "player/message/choice_prompt.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

using Kind = InputEvent::Kind;

// Notes which items are chosen, counted from 0, and stays as it is afterwards, so one object can
// be answered several times. A caption is a view into captions_, and an item out of range throws,
// which fails the test.
class FakeChoice : public ChoicePrompt {
 public:
  explicit FakeChoice(std::vector<std::string> captions) : captions_(std::move(captions)) {}

  std::size_t choiceCount() const override { return captions_.size(); }
  std::string_view choiceCaption(std::size_t item) const override { return captions_.at(item); }
  void choose(std::size_t item) override { chosen.push_back(item); }

  std::vector<std::size_t> chosen;

 private:
  std::vector<std::string> captions_;
};

// Puts each action, trace line and warning into one log, so that a test checks their order across
// kinds as well as their text. The test sets shownChoice itself; choosing an item does not clear
// it.
class RecordingGame : public WaitingGame {
 public:
  void leftClick() override { log.push_back("click"); }
  void rightClick() override { log.push_back("right"); }
  void strokeKey(std::uint32_t virtualKey) override { log.push_back("key " + std::to_string(virtualKey)); }
  void turnWheel(std::int32_t notches) override { log.push_back("wheel " + std::to_string(notches)); }
  void shoot() override { log.push_back("shoot"); }
  ChoicePrompt* choice() override { return shownChoice; }
  void print(const std::string& line) override { log.push_back(line); }
  void warn(const std::string& line) override { log.push_back("warning: " + line); }

  std::vector<std::string> log;
  ChoicePrompt* shownChoice = nullptr;
};

// Answers waits until the player has nothing more; how many it answered.
int answerAll(ScriptedPlayer& player, RecordingGame& game) {
  // Ends only at a wait the player leaves alone. With a choice shown it would not end, since
  // choices are still answered after the file is used up.
  int answered = 0;
  while (player.answer(game)) ++answered;
  return answered;
}

TEST(ScriptedPlayerTest, GivesOneEventAtEachWaitInTheFilesOrder) {
  // Each event is its kind, a value and its line in the file. The value is the key for Key and the
  // item counted from 1 for Choose.
  ScriptedPlayer player("in.txt", {{Kind::Key, vk::Control, 1},
                                   {Kind::RightClick, 0, 2},
                                   {Kind::WheelUp, 0, 3},
                                   {Kind::WheelDown, 0, 4},
                                   {Kind::Shot, 0, 5},
                                   {Kind::LeftClick, 0, 6}});
  RecordingGame game;
  EXPECT_TRUE(player.answer(game));
  EXPECT_EQ(game.log, (std::vector<std::string>{"key 17"}));
  // The first of the six events is already given, so five are left.
  EXPECT_EQ(answerAll(player, game), 5);
  EXPECT_EQ(game.log, (std::vector<std::string>{"key 17", "right", "wheel 1", "wheel -1", "shoot", "click"}));
  EXPECT_FALSE(player.answer(game)) << "used up: the runner answers as without a file";
}

TEST(ScriptedPlayerTest, ChoosesThroughThePromptAndPrintsTheCaption) {
  // The captions are CP932 bytes, as a game holds them, while the log below expects UTF-8: the
  // player converts them on the way to the trace.
  FakeChoice choice({Cp932Text("右へ行く").str(), Cp932Text("左へ行く").str()});
  ScriptedPlayer player("in.txt", {{Kind::Choose, 2, 1}, {Kind::Choose, 1, 2}});
  RecordingGame game;
  game.shownChoice = &choice;
  for (int wait = 0; wait < 3; ++wait) EXPECT_TRUE(player.answer(game));  // the third after the file
  // Items count from 1 in the file and from 0 in the prompt: 2 becomes 1, 1 becomes 0, and the
  // wait after the file takes item 0.
  EXPECT_EQ(choice.chosen, (std::vector<std::size_t>{1, 0, 0}));
  EXPECT_EQ(game.log,
            (std::vector<std::string>{"choice 2 \"左へ行く\"", "choice 1 \"右へ行く\"", "choice 1 \"右へ行く\""}));
}

TEST(ScriptedPlayerTest, ChoicesAfterTheFileTakeTheChooseAnswersThenTheFirstItem) {
  FakeChoice choice({"a", "b", "c"});
  ScriptedPlayer player("in.txt", {{Kind::LeftClick, 0, 1}}, *ChoiceAnswers::parse("3,2"));
  RecordingGame game;
  game.shownChoice = &choice;
  // Four waits: the click from the file, then 3 and 2 from the answers, then the first item
  // because the answers are used up. The click is given although a choice is shown, as the file
  // goes first.
  for (int wait = 0; wait < 4; ++wait) EXPECT_TRUE(player.answer(game));
  EXPECT_EQ(game.log, (std::vector<std::string>{"click", "choice 3 \"c\"", "choice 2 \"b\"", "choice 1 \"a\""}));
  game.shownChoice = nullptr;
  EXPECT_FALSE(player.answer(game)) << "a click wait after the file is the runner's";
}

TEST(ScriptedPlayerTest, AnswersThatDoNotFitAreReportedAndPassedOver) {
  FakeChoice choice({"a", "b"});
  ScriptedPlayer player("in.txt", {{Kind::Choose, 2, 4}, {Kind::LeftClick, 0, 5}, {Kind::Choose, 3, 7}},
                        *ChoiceAnswers::parse("5"));
  RecordingGame game;
  EXPECT_TRUE(player.answer(game)) << "no choice: the wait gets the line after";
  game.shownChoice = &choice;
  EXPECT_TRUE(player.answer(game));
  EXPECT_TRUE(player.answer(game));
  EXPECT_EQ(game.log, (std::vector<std::string>{
                          "warning: in.txt:4: choose 2, but the game waits at no choice; the line is skipped",
                          "click",
                          "warning: in.txt:7: item 3 of a choice of 2 items; item 1 is taken",
                          "choice 1 \"a\"",
                          "warning: --choose: item 5 of a choice of 2 items; item 1 is taken",
                          "choice 1 \"a\"",
                      }));
  EXPECT_EQ(choice.chosen, (std::vector<std::size_t>{0, 0}));
}

}  // namespace
}  // namespace vex
