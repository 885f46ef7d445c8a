/*
 * Drives the script runner through a headless game: a test assembles scripts byte by byte, writes
 * them as a compiled file, starts a game on it and steps the message loop. The file has to be on
 * disk before the start, because starting is what loads it. Tests that trace collect the executed
 * instructions through a hook and compare them, the read position, the exit status and the
 * recorded message boxes with what the bytes call for. The last tests damage the compiled file
 * itself and check how the start or the run ends.
 */
#include "player/core/tests/game_fixture.h"

#include "common/binary_io.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vex::testing {
namespace {

// One executed instruction. The defaulted comparison lets a test check a whole run against a list
// with a single EXPECT_EQ.
struct TracedStep {
  std::string script;
  std::uint32_t offset;
  std::uint8_t opcode;
  friend bool operator==(const TracedStep&, const TracedStep&) = default;
};

class ScriptRunnerTest : public GameFixture {
 protected:
  ScriptRunner& runner() { return game_->scriptRunner(); }

  // Starts the game and records every executed instruction.
  Game& startTraced(bool confirmMessages = true) {
    Game& game = makeGame(confirmMessages);
    // Installed between making and starting the game, so that no instruction can run unrecorded.
    // The hook also sees an opcode that then proves invalid, which is why the invalid opcode test
    // counts two steps.
    game.scriptRunner().setTraceHook([this](const ScriptRunner& r, std::uint32_t offset, auto bytes) {
      trace_.push_back({r.scriptName(), offset, bytes.front()});
    });
    game.start();
    return game;
  }

  std::vector<TracedStep> trace_;
};

TEST_F(ScriptRunnerTest, RunsFromTheFirstInstructionToEndOneInstructionPerIdleCall) {
  // The offsets add up from the sizes: a string instruction is an opcode, a two-byte length and
  // the text, so "se.wav" takes 3 + 6 = 9 bytes and the next instruction starts at 2 + 9 = 11. The
  // end opcode that scriptOf appends lands at 15.
  ScriptBuilder builder;
  builder.labelSet();                            // 0: 2 bytes
  builder.stringOp(Opcode::WavePlay, "se.wav");  // 2: 3 + 6
  builder.numberOp(Opcode::CdPlay, 2);           // 11: 3
  builder.op(Opcode::MidiStop);                  // 14: 1
  writeCompiled({{"first.txt", scriptOf(builder)}, {"second.txt", scriptOf(ScriptBuilder())}});
  startTraced();

  // Starting executes nothing; the first idle call runs the label and leaves the position behind
  // its two bytes.
  EXPECT_EQ(loop_->runOnce(), MessageLoop::Step::Idled);
  EXPECT_EQ(trace_.size(), 1u);
  EXPECT_EQ(runner().pc(), 2u);

  EXPECT_EQ(runUntilWait(), MessageLoop::Step::Ended);
  EXPECT_EQ(game_->exitStatus(), 0);
  const std::vector<TracedStep> expected{
      {"first.txt", 0, 9}, {"first.txt", 2, 16}, {"first.txt", 11, 20}, {"first.txt", 14, 19}, {"first.txt", 15, 0}};
  EXPECT_EQ(trace_, expected);
  EXPECT_EQ(runner().pc(), 15u);  // end does not advance
}

TEST_F(ScriptRunnerTest, AWaitingSceneTakesOverAndHandsBackToTheNextInstruction) {
  ScriptBuilder builder;
  builder.op(Opcode::WaveStop);
  builder.op(Opcode::CdStop);
  writeCompiled({{"a.txt", scriptOf(builder)}});
  startTraced();
  loop_->runOnce();

  // A plain Scene does no idle work, so once entered it holds the loop without touching the
  // runner's position. Finishing it makes the runner current again, and the run resumes at offset
  // 1, the second one-byte instruction.
  Scene waiting{*game_};
  waiting.enter();
  EXPECT_EQ(runUntilWait(), MessageLoop::Step::WouldWait);  // the waiting scene idles: nothing runs
  EXPECT_EQ(trace_.size(), 1u);

  waiting.finish();
  EXPECT_EQ(game_->currentScene(), &runner());
  loop_->runOnce();
  EXPECT_EQ(trace_.back().offset, 1u);
}

TEST_F(ScriptRunnerTest, LooksScriptsUpByNameOverTheShorterLengthIgnoringCase) {
  // "scene2" is put before "scene20.txt" on purpose: over the shorter length of 6 they agree, so
  // the order of the entries decides which one a lookup gives.
  writeCompiled({{"intro.txt", scriptOf(ScriptBuilder())},
                 {"scene2", {std::uint8_t(Opcode::WaveStop), 0}},
                 {"scene20.txt", {std::uint8_t(Opcode::MidiStop), 0}}});
  startGame();

  struct Case {
    std::string name;
    bool found;
    std::string loaded;
    std::uint16_t index;
  };
  // The cases run in order on one runner. "scene3" follows a successful load and still expects an
  // empty name, so a failed lookup drops the script that was loaded before. An empty name agrees
  // with every entry over zero characters, yet must not be found.
  const std::vector<Case> cases{
      {"SCENE2.TXT", true, "scene2", 1},
      {"scene20", true, "scene2", 1},  // the earlier entry agrees over the shorter
                                       // length
      {"Scene20.txt", true, "scene2", 1},
      {"intro", true, "intro.txt", 0},
      {"scene3", false, "", 0},
      {"", false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runner().loadScriptByName(c.name), c.found);
    EXPECT_EQ(runner().scriptName(), c.loaded);
    if (c.found) {
      EXPECT_EQ(runner().scriptIndex(), c.index);
    }
  }

  // Position 2 holds "scene20.txt", whose name finds "scene2" at position 1 first. Position 3 is
  // one past the last of the three entries and fails.
  EXPECT_TRUE(runner().loadScriptByIndex(2));
  EXPECT_EQ(runner().scriptName(), "scene2");  // position 2 is looked up by its name
  EXPECT_FALSE(runner().loadScriptByIndex(3));
}

TEST_F(ScriptRunnerTest, AnInvalidOpcodeShowsTheScriptErrorBoxOnce) {
  ScriptBuilder builder;
  builder.op(Opcode::WaveStop);
  std::vector<std::uint8_t> script = scriptOf(builder);
  // Goes between WaveStop and the end byte, at offset 1, so a valid instruction runs before the
  // bad one.
  script.insert(script.begin() + 1, 22);
  writeCompiled({{"bad.txt", script}});
  startTraced();

  EXPECT_EQ(runUntilWait(), MessageLoop::Step::WouldWait);

  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("スクリプトエラー"));
  EXPECT_EQ(boxes_.boxes[0].text, cp932("スクリプトエラーです。\n終了します。"));
  // The position stays on the bad opcode instead of moving past it.
  EXPECT_EQ(runner().pc(), 1u);
  EXPECT_EQ(trace_.size(), 2u);
  // The game ends with the fatal status once the box is answered; until then the loop only waits.
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_EQ(game_->exitStatus(), Game::kFatalExitStatus);
}

TEST_F(ScriptRunnerTest, WithConfirmationsOffAScriptErrorEndsTheGameAtOnce) {
  writeCompiled({{"bad.txt", {0xFF}}});
  startTraced(false);
  EXPECT_EQ(runUntilWait(), MessageLoop::Step::Ended);
  EXPECT_EQ(loop_->exitStatus(), Game::kFatalExitStatus);
  // The box is still recorded although nobody has to answer it.
  EXPECT_EQ(boxes_.boxes.size(), 1u);
}

TEST_F(ScriptRunnerTest, AnInstructionRunningPastTheEndIsAScriptError) {
  // A message claiming 200 text bytes in a script of 5 bytes.
  writeCompiled({{"cut.txt", {std::uint8_t(Opcode::Message), 200, 0, 'a', 'b'}}});
  startTraced();
  // The text would need 3 + 200 bytes, so the instruction has to be refused before the text is
  // read.
  runUntilWait();
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("スクリプトエラー"));
}

TEST_F(ScriptRunnerTest, SetPcAcceptsTheEndAndThenStalls) {
  ScriptBuilder builder;
  builder.op(Opcode::WaveStop);
  writeCompiled({{"a.txt", scriptOf(builder)}});
  startTraced();

  // The script is two bytes long, so position 2 is just behind the end byte. It is accepted, but
  // there is nothing to execute there: the loop keeps idling and no exit status is set.
  EXPECT_TRUE(runner().setPc(runner().scriptSize()));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(loop_->runOnce(), MessageLoop::Step::Idled);
  EXPECT_TRUE(trace_.empty());
  EXPECT_FALSE(game_->exitStatus());

  // One further is refused, and the position from the accepted call remains.
  EXPECT_FALSE(runner().setPc(runner().scriptSize() + 1));
  EXPECT_EQ(runner().pc(), runner().scriptSize());  // within the script: kept
}

TEST_F(ScriptRunnerTest, OperandReadersCutStringsToTheBufferAndStopAtTheEnd) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::WndTitle, cp932("タイトル画面"));
  builder.numberOp(Opcode::Wait, 0x1234);
  // Without the trailing end byte the script is exactly 15 + 3 = 18 bytes, so the last number
  // operand reaches the very end.
  writeCompiled({{"a.txt", *builder.build(TrailingEnd::Omit)}});
  startGame();

  // The readers start at the operand, so the opcode byte is stepped over first.
  runner().advance(1);
  // Room for four text bytes and the terminator, which is two double-byte characters.
  char small[5];
  EXPECT_EQ(runner().readString(small), cp932("タイ"));
  EXPECT_EQ(small[4], '\0');
  // The position moves over all 12 text bytes of the script, not just the 4 that fitted; otherwise
  // the next read would start in the middle of the title.
  EXPECT_EQ(runner().pc(), 3u + 12u);
  runner().advance(1);
  EXPECT_EQ(runner().readNumber(), 0x1234);
  EXPECT_EQ(runner().pc(), runner().scriptSize());
  // At the end a reader gives 0 and leaves the position where it is.
  EXPECT_EQ(runner().readTarget(), 0u);
  EXPECT_EQ(runner().pc(), runner().scriptSize());
}

TEST_F(ScriptRunnerTest, ClicksAndEscapeCancelSkippingOtherKeysDoNot) {
  writeCompiled({{"a.txt", scriptOf(ScriptBuilder())}});
  startGame();
  const std::vector<std::pair<Message, bool>> cases{
      {{MessageType::LeftButtonUp}, true},      {{MessageType::RightButtonUp}, true},
      {{MessageType::KeyUp, vk::Escape}, true}, {{MessageType::KeyUp, vk::Numpad0}, true},
      {{MessageType::KeyUp, vk::Space}, false}, {{MessageType::KeyDown, vk::Escape}, false},
  };
  for (const auto& [message, cancels] : cases) {
    SCOPED_TRACE(int(message.type) * 1000 + int(message.first));
    // Both are set anew for each message, because a cancelling one leaves skipping Off for the
    // next case.
    game_->changeSettings([](Settings& s) { s.autoSkipRead = true; });
    game_->setSkipState(SkipState::ToChoice);
    game_->dispatch(message);
    EXPECT_EQ(game_->skipState() == SkipState::Off, cancels);
  }
}

TEST_F(ScriptRunnerTest, SetWindowTitleKeepsTheTitleAndShowsItAsTheCaption) {
  writeCompiled({{"a.txt", scriptOf(ScriptBuilder())}});
  startGame();
  EXPECT_EQ(runner().windowTitle(), "-VEX- 091");
  // The cut is at 255 bytes, the same limit as PlayState::kMaxNameLength, and it applies to the
  // kept title and the caption alike.
  runner().setWindowTitle(std::string(300, 'x'));
  EXPECT_EQ(runner().windowTitle(), std::string(255, 'x'));
  EXPECT_EQ(headless_.window().title(), std::string(255, 'x'));
}

TEST_F(ScriptRunnerTest, ArbitraryScriptBytesNeverStepOutsideTheScript) {
  // The fixed seed gives the same scripts on each run, so a failing round can be repeated.
  std::mt19937 random(91);
  for (int round = 0; round < 200; ++round) {
    // Mostly valid opcodes, so that operands of every shape meet the end.
    std::vector<std::uint8_t> script(1 + random() % 40);
    // About a quarter of the bytes are arbitrary; the rest lie between 1 and 21, leaving out 0
    // because it would end most scripts early.
    for (auto& byte : script) byte = std::uint8_t(random() % 4 == 0 ? random() : 1 + random() % 21);
    writeCompiled({{"r.txt", script}});
    trace_.clear();
    // With confirmations off a script error ends the round instead of leaving a box to be
    // answered.
    startTraced(false);

    // The limit is needed because random bytes can form a script that never ends. A click is sent
    // when the loop would wait, to move a waiting scene on.
    for (int pass = 0; pass < 1000; ++pass) {
      const MessageLoop::Step step = loop_->runOnce();
      if (step == MessageLoop::Step::Ended) break;
      if (step == MessageLoop::Step::WouldWait) headless_.leftClick();
    }
    for (const TracedStep& step : trace_) ASSERT_LT(step.offset, script.size()) << "round " << round;
    // The position may equal the size, as it can rest at the end; an executed instruction must
    // start below it.
    EXPECT_LE(runner().pc(), runner().scriptSize());
  }
}

// Damaged compiled files: each start ends in its box, never in a crash.
class BadCompiledFileTest : public GameFixture {
 protected:
  static std::vector<std::uint8_t> goodImage() {
    CompiledScriptWriter writer;
    writer.add("a.txt", std::vector<std::uint8_t>{std::uint8_t(Opcode::WaveStop), 0});
    return writer.link();
  }
};

TEST_F(BadCompiledFileTest, EachDamageGivesItsBox) {
  const std::string invalid = cp932("スクリプトファイルが不正か、スクリプトファイルが存在しません。");
  const std::string unreadable = cp932("スクリプトファイルを読み込めませんでした。");
  // Directory entry fields of the single entry: offset at 17, size at 21.
  struct Case {
    std::string what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    std::string text;
  };
  // A bad magic or a header size outside 14 to the file's length gives the first text; a header
  // that passes but whose entries cannot be used gives the second. So 13 and 14 fall on different
  // sides. A header of 20 bytes ends before the entry's size field at 21. The huge sizes would
  // wrap around if added to an offset in 32 bits.
  const std::vector<Case> cases{
      {"no file", nullptr, invalid},
      {"wrong magic", [](auto& f) { f[0] = 'X'; }, invalid},
      {"shorter than the magic", [](auto& f) { f.resize(6); }, invalid},
      {"header size below 14", [](auto& f) { putU32(f, 8, 13); }, invalid},
      {"header size beyond the file", [](auto& f) { putU32(f, 8, 0xFFFFFFF0); }, invalid},
      {"no entries", [](auto& f) { putU32(f, 8, 14); }, unreadable},
      {"entry running past the header", [](auto& f) { putU32(f, 8, 20); }, unreadable},
      {"script size beyond the file", [](auto& f) { putU32(f, 21, 0xFFFFFFFF); }, unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the image of the previous case; the case without a damage function then starts with
    // no file at all.
    std::filesystem::remove(folder_ / "game.asm");
    if (c.damage) {
      std::vector<std::uint8_t> image = goodImage();
      c.damage(image);
      writeFile("game.asm", image);
    }
    boxes_.boxes.clear();
    startGame();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].title, cp932("強制終了"));
    EXPECT_EQ(boxes_.boxes[0].text, c.text);
    EXPECT_EQ(game_->currentScene(), &game_->messageBox());
    // The start's box stays up and waits for an answer.
    EXPECT_EQ(runUntilWait(), MessageLoop::Step::WouldWait);
  }
}

TEST_F(BadCompiledFileTest, AScriptCutShortReadsItsMissingBytesAsEnd) {
  std::vector<std::uint8_t> image = goodImage();
  image.pop_back();  // the script's closing end byte
  writeFile("game.asm", image);
  startGame(false);

  // The size still comes from the directory entry. The missing second byte reads as 0, the end
  // opcode, so the script ends normally with status 0.
  EXPECT_EQ(game_->scriptRunner().scriptSize(), 2u);
  EXPECT_EQ(runUntilWait(), MessageLoop::Step::Ended);
  EXPECT_EQ(game_->exitStatus(), 0);
}

}  // namespace
}  // namespace vex::testing
