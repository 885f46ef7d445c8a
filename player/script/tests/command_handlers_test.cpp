/*
 * Checks what script instructions do to the game, running small compiled scripts on a headless
 * platform whose media backend records its commands. A table holds the cases: a row builds a
 * script, may prepare the game, says how many instructions to run and then inspects the runner,
 * the scenes, the players or the message boxes. One parameterized test takes a row through these
 * steps in a fixed order. A separate test compares the unit count reached by running past a label
 * with the count after jumping to it.
 */
#include "player/script/command_handlers.h"

#include "player/platform/virtual_key.h"
#include "player/script/tests/script_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vex::testing {
namespace {

class CommandHandlersTest : public ScriptFixture {
 protected:
  // Matches by prefix over the recorded commands, so a case can name just the start of one, such
  // as "open wave se.wav", whatever follows it. False means that no recorded command starts that
  // way.
  bool hasCommand(std::string_view start) {
    const auto& commands = media_.commands();
    return std::any_of(commands.begin(), commands.end(),
                       [&](const std::string& command) { return command.starts_with(start); });
  }
};

// Declared ahead because a HandlerCase takes the fixture by reference, while the fixture itself
// derives from an interface templated on HandlerCase.
class HandlerEffectTest;

// One script, the instructions to run, and what must hold afterwards.
struct HandlerCase {
  // Becomes part of the test's name, so it must be unique in the table and made of ASCII letters,
  // digits or underscores.
  const char* name;
  std::function<void(ScriptBuilder&)> script;
  // May exceed the instructions written in the script: LabelJumpToTheVeryEndStalls asks for 3 with
  // a single jump, to show that the later steps do nothing.
  int instructions;
  std::function<void(HandlerEffectTest&)> check;
  // Runs once the game has started and before the first instruction. Cases that need no
  // preparation leave it out and get this empty one.
  std::function<void(HandlerEffectTest&)> before = [](HandlerEffectTest&) {};
};

class HandlerEffectTest : public CommandHandlersTest, public ::testing::WithParamInterface<HandlerCase> {
 public:
  // Gives the cases the fixture's protected parts.
  Game& game() { return *game_; }
  ScriptRunner& runnerOf() { return runner(); }
  HeadlessPlatform& platform() { return headless_; }
  const std::vector<ShownBox>& boxes() const { return boxes_.boxes; }
  bool commandStartingWith(std::string_view start) { return hasCommand(start); }
  bool runnerCurrent() const { return runnerIsCurrent(); }
  HeadlessMediaBackend& media() { return media_; }
};

TEST_P(HandlerEffectTest, ActsOnTheGame) {
  const HandlerCase& c = GetParam();
  ScriptBuilder builder;
  c.script(builder);
  // Two scripts go into the file so that a load instruction has another one to find. The second is
  // two bytes long, wave_stop and a 0 that reads as `end`. start.txt comes first, which makes it
  // script 0, the one the game begins with.
  writeCompiled({{"start.txt", scriptOf(builder)}, {"second.txt", {std::uint8_t(Opcode::WaveStop), 0}}});
  startGame();
  // Has to follow startGame, because the hooks work on the game and on the runner's loaded script,
  // for instance to mark a unit as read.
  c.before(*this);
  runInstructions(c.instructions);
  c.check(*this);
}

// Each row runs as a test of its own with a fresh fixture, so skip states, held keys and open
// devices do not carry over from one row to the next.
INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerEffectTest,
    ::testing::Values(
        HandlerCase{"WindowTitle", [](ScriptBuilder& b) { b.stringOp(Opcode::WndTitle, cp932("第一話")); }, 1,
                    [](HandlerEffectTest& f) {
                      // The title is checked in both places that hold it, the caption of the
                      // window and the copy kept by the runner.
                      EXPECT_EQ(f.platform().window().title(), cp932("第一話"));
                      EXPECT_EQ(f.runnerOf().windowTitle(), cp932("第一話"));
                    }},
        HandlerCase{"LoadScriptOfAMissingScript", [](ScriptBuilder& b) { b.stringOp(Opcode::LoadScript, "nope.txt"); },
                    1,
                    [](HandlerEffectTest& f) {
                      // An ASSERT rather than an EXPECT, since boxes()[0] below would index an
                      // empty vector if no box had been shown.
                      ASSERT_EQ(f.boxes().size(), 1u);
                      EXPECT_EQ(f.boxes()[0].title, cp932("スクリプトエラー"));
                      EXPECT_EQ(f.boxes()[0].text,
                                cp932("スクリプトファイル nope.txt を読み込めませんでした。\n強制終了します。"));
                      // The box is now the current scene, so the runner gets no idle calls and
                      // executes nothing more.
                      EXPECT_EQ(f.game().currentScene(), &f.game().messageBox());
                    }},
        HandlerCase{"LoadScriptStartsItAtTheBeginning",
                    [](ScriptBuilder& b) { b.stringOp(Opcode::LoadScript, "SECOND.TXT"); }, 2,
                    [](HandlerEffectTest& f) {
                      // SECOND.TXT finds second.txt because names match without regard to ASCII
                      // case. The runner then reports the name from the directory, not the one
                      // asked for.
                      EXPECT_EQ(f.runnerOf().scriptName(), "second.txt");
                      EXPECT_EQ(f.runnerOf().pc(), 1u);  // wave_stop ran
                    }},
        HandlerCase{"LabelJumpBeyondTheScriptStartsItAgain",
                    [](ScriptBuilder& b) {
                      b.numberOp(Opcode::Wait, 400);
                      b.labelJump(1000);
                    },
                    2,
                    [](HandlerEffectTest& f) {
                      // The wait had moved pc to 3 and counted unit 1. Target 1000 lies beyond
                      // this short script, so the jump is refused, pc returns to 0 and the unit
                      // count is worked out again for that place, giving 0.
                      EXPECT_EQ(f.runnerOf().pc(), 0u);
                      EXPECT_EQ(f.runnerOf().unitCounter(), 0);
                    }},
        HandlerCase{"LabelJumpToTheVeryEndStalls", [](ScriptBuilder& b) { b.labelJump(6); }, 3,
                    [](HandlerEffectTest& f) {
                      // The jump takes 5 bytes and the end instruction after it 1, so 6 is exactly
                      // the script's size: an accepted target, but one where step() finds nothing
                      // to execute.
                      EXPECT_EQ(f.runnerOf().pc(), 6u);
                      EXPECT_EQ(f.game().exitStatus(), std::nullopt);  // the end was jumped over
                    }},
        HandlerCase{"WavePlay", [](ScriptBuilder& b) { b.stringOp(Opcode::WavePlay, "se.wav"); }, 1,
                    [](HandlerEffectTest& f) { EXPECT_TRUE(f.commandStartingWith("open wave se.wav")); }},
        HandlerCase{"WavePlayWhileSkipping", [](ScriptBuilder& b) { b.stringOp(Opcode::WavePlay, "se.wav"); }, 1,
                    [](HandlerEffectTest& f) { EXPECT_FALSE(f.commandStartingWith("open")); },
                    [](HandlerEffectTest& f) { f.game().setSkipState(SkipState::AutomaticRead); }},
        HandlerCase{"WavePlayWithControlHeld", [](ScriptBuilder& b) { b.stringOp(Opcode::WavePlay, "se.wav"); }, 1,
                    [](HandlerEffectTest& f) { EXPECT_FALSE(f.commandStartingWith("open")); },
                    [](HandlerEffectTest& f) { f.platform().input().setKeyHeld(vk::Control, true); }},
        HandlerCase{"WaveStop",
                    [](ScriptBuilder& b) {
                      b.stringOp(Opcode::WavePlay, "se.wav");
                      b.op(Opcode::WaveStop);
                    },
                    2,
                    [](HandlerEffectTest& f) {
                      EXPECT_TRUE(f.commandStartingWith("stop 1"));
                      // wave_stop closes the device as well as stopping it, so none stays open.
                      EXPECT_EQ(f.media().openDeviceCount(), 0u);
                    }},
        HandlerCase{"MidiPlayAlsoWhileSkipping", [](ScriptBuilder& b) { b.stringOp(Opcode::MidiPlay, "bgm.mid"); }, 1,
                    [](HandlerEffectTest& f) {
                      // The skip state is Hidden, yet the music starts; wave_play opens nothing
                      // while a skip state is on.
                      EXPECT_EQ(f.game().midiPlayer().fileName(), "bgm.mid");
                      EXPECT_TRUE(f.commandStartingWith("play 1"));
                    },
                    [](HandlerEffectTest& f) { f.game().setSkipState(SkipState::Hidden); }},
        HandlerCase{"MidiStop",
                    [](ScriptBuilder& b) {
                      b.stringOp(Opcode::MidiPlay, "bgm.mid");
                      b.op(Opcode::MidiStop);
                    },
                    2, [](HandlerEffectTest& f) { EXPECT_EQ(f.game().midiPlayer().fileName(), ""); }},
        HandlerCase{"CdPlayAndStop",
                    [](ScriptBuilder& b) {
                      b.numberOp(Opcode::CdPlay, 2);
                      b.op(Opcode::CdStop);
                    },
                    2,
                    [](HandlerEffectTest& f) {
                      // The record still holds the play command of the first instruction, while
                      // track() tells the state after the second: 0 once the CD is stopped.
                      EXPECT_TRUE(f.commandStartingWith("play cd 1 from 2"));
                      EXPECT_EQ(f.game().cdPlayer().track(), 0u);
                    },
                    [](HandlerEffectTest& f) {
                      // Gives the disc two tracks before cd_play asks for track 2.
                      f.media().setCdTracks({{3, 5, 10}, {4, 0, 0}});
                    }},
        HandlerCase{"LoadImageLoadsWithoutShowing",
                    [](ScriptBuilder& b) { b.stringOp(Opcode::LoadImage, "missing.bmp"); }, 1,
                    [](HandlerEffectTest& f) {
                      // No such file exists, yet the picture keeps the requested name. It is only
                      // the current picture; the shown name stays empty because nothing has shown
                      // it.
                      EXPECT_EQ(f.game().images().currentPicture().name(), "missing.bmp");
                      EXPECT_EQ(f.game().images().currentPicture().width(), 640);  // black stand-in
                      EXPECT_EQ(f.game().images().shownPictureName(), "");
                    }},
        HandlerCase{"NewLineAndNewPageReachThePageText",
                    [](ScriptBuilder& b) {
                      b.op(Opcode::NewLine);
                      b.op(Opcode::NewLine);
                    },
                    2, [](HandlerEffectTest& f) { EXPECT_EQ(f.game().messageWindow().pageText().view(), "\n\n"); }},
        HandlerCase{"NewPageEmptiesThePage",
                    [](ScriptBuilder& b) {
                      b.op(Opcode::NewLine);
                      b.op(Opcode::NewPage);
                    },
                    2,
                    [](HandlerEffectTest& f) {
                      EXPECT_TRUE(f.game().messageWindow().pageText().empty());
                      const Point origin = f.game().messageWindow().textOrigin();
                      // Emptying the text is not enough: the next text must also start at the left
                      // edge of the text area again.
                      EXPECT_EQ(f.game().messageWindow().activeRenderer().cursorX, origin.x);
                    }},
        HandlerCase{"ClickWaitEndsInstantTextAndWaits", [](ScriptBuilder& b) { b.op(Opcode::ClickWait); }, 1,
                    [](HandlerEffectTest& f) {
                      // `before` switched instant text on, so the instruction itself must have
                      // switched it off.
                      EXPECT_EQ(f.runnerOf().instantText(), 0);
                      EXPECT_EQ(f.game().currentScene(), &f.game().clickWaitScene());
                    },
                    [](HandlerEffectTest& f) { f.runnerOf().setInstantText(1); }},
        HandlerCase{"ClickWaitPassesReadAndWaitsAtUnreadWhileSkipping",
                    [](ScriptBuilder& b) {
                      b.op(Opcode::ClickWait);
                      b.op(Opcode::ClickWait);
                    },
                    2,
                    [](HandlerEffectTest& f) {
                      // The read one passed, the unread one waits and is not read yet.
                      EXPECT_EQ(f.game().currentScene(), &f.game().clickWaitScene());
                      // Both click waits counted their unit: 1 was passed and 2 is the one
                      // waiting. With the counter set back to 1, nextUnitIsRead counts unit 2
                      // again and reports its flag.
                      EXPECT_EQ(f.runnerOf().unitCounter(), 2);
                      f.runnerOf().setUnitCounter(1);
                      EXPECT_FALSE(f.runnerOf().nextUnitIsRead());
                    },
                    [](HandlerEffectTest& f) {
                      // markUnitRead marks the unit the counter stands at, so the counter goes to
                      // 1 to mark unit 1. It then goes back to 0, because click_wait counts its
                      // unit before the skip test.
                      f.runnerOf().setUnitCounter(1);
                      f.runnerOf().markUnitRead();
                      f.runnerOf().setUnitCounter(0);
                      f.game().setSkipState(SkipState::ReadOnly);
                    }},
        HandlerCase{"ClickWaitPassedWithControlIsMarkedRead", [](ScriptBuilder& b) { b.op(Opcode::ClickWait); }, 1,
                    [](HandlerEffectTest& f) {
                      // Control passes even an unread unit, so the runner stays current. Counting
                      // again from 0 reaches unit 1 and finds it read, although `before` did not
                      // mark it.
                      EXPECT_TRUE(f.runnerCurrent());
                      f.runnerOf().setUnitCounter(0);
                      EXPECT_TRUE(f.runnerOf().nextUnitIsRead());
                    },
                    [](HandlerEffectTest& f) { f.platform().input().setKeyHeld(vk::Control, true); }},
        HandlerCase{"LabelSetDoesNothingButMoveOn", [](ScriptBuilder& b) { b.labelSet(); }, 1,
                    [](HandlerEffectTest& f) {
                      EXPECT_EQ(f.runnerOf().pc(), 2u);
                      EXPECT_TRUE(f.runnerCurrent());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// The unit count selects the read flag, so both ways to a place must agree on it; otherwise the
// units after a jump would use the flags of others.
TEST_F(CommandHandlersTest, ALabelAfterAWaitGivesTheSameUnitCounterByJumpAndBySequence) {
  ScriptBuilder builder;
  builder.numberOp(Opcode::Wait, 400);  // unit 1, ends at once
  builder.numberOp(Opcode::Wait, 400);  // unit 2
  const auto label = builder.newLabel();
  builder.setLabel(label);
  builder.numberOp(Opcode::Wait, 400);  // unit 3
  builder.labelJump(label);
  startScript(builder);

  // Runs the two waits and the label, which counts no unit itself.
  runInstructions(3);
  const std::uint16_t bySequence = runner().unitCounter();
  EXPECT_EQ(bySequence, 2);
  // The third wait raises the counter to 3, so the jump back has a value to correct.
  runInstructions(1);
  EXPECT_EQ(runner().unitCounter(), 3);
  runInstructions(1);
  // Two waits of 3 bytes and a label of 2 make 8: the jump lands just past the label, and the
  // counter falls from 3 to 2.
  EXPECT_EQ(runner().pc(), 8u);
  EXPECT_EQ(runner().unitCounter(), bySequence);
}

}  // namespace
}  // namespace vex::testing
