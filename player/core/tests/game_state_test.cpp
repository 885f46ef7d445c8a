/*
 * Compares captureState() of a running Game with a PlayState filled in by hand, once in the middle
 * of a script and once right after the start. The first test runs from one compiled script into a
 * second, stops at its click wait and sets a skip state before it captures. PrintTo makes a failed
 * comparison readable.
 */
#include "player/script/tests/script_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vex {

// Names every field when a comparison fails.
void PrintTo(const PlayState& s, std::ostream* out) {
  *out << "{title \"" << s.title << "\", script " << s.scriptIndex << " at " << s.position << ", unit " << s.unitCounter
       << ", loaded \"" << s.loadedPicture << "\", shown \"" << s.shownPicture << "\", midi \"" << s.midiFile
       << "\", cd " << s.cdTrack << ", instant " << s.instantText << ", page \"" << s.pageText << "\", skip "
       << int(s.skipState) << "}";
}

}  // namespace vex

namespace vex::testing {
namespace {

class GameStateTest : public ScriptFixture {};

TEST_F(GameStateTest, CaptureGathersTheScriptPicturesMusicPageAndSkipState) {
  ScriptBuilder first;
  first.stringOp(Opcode::LoadScript, "next.txt");
  ScriptBuilder next;
  next.stringOp(Opcode::WndTitle, cp932("第二話"));
  next.stringOp(Opcode::LoadImage, "shown.bmp");
  next.op(Opcode::ShowImage);
  // Loaded but not shown, so that loadedPicture and shownPicture differ in the capture.
  next.stringOp(Opcode::LoadImage, "loaded.bmp");
  next.stringOp(Opcode::MidiPlay, "bgm.mid");
  next.numberOp(Opcode::CdPlay, 2);
  next.stringOp(Opcode::Message, cp932("一頁目の文。"));
  // The size before ClickWait is appended is the offset of that opcode, where the runner stands at
  // the capture.
  const std::uint32_t clickWaitAt = std::uint32_t(next.size());
  next.op(Opcode::ClickWait);
  writeFile("shown.bmp", greyBmp(64, 48, 0x80));
  media_.setCdTracks({{3, 5, 10}, {4, 0, 0}});
  writeCompiled({{"start.txt", scriptOf(first)}, {"next.txt", scriptOf(next)}});
  startGame();
  game_->changeSettings([](Settings& s) { s.screenEffects = false; });

  runUntilWait();         // typing the message
  headless_.leftClick();  // shows it whole: instant text until the click wait
  deliverMessages();
  ASSERT_TRUE(runnerIsCurrent());
  game_->setSkipState(SkipState::ReadOnly);

  PlayState expected;
  expected.title = cp932("第二話");
  // Scripts are numbered in the order given to writeCompiled: start.txt is 0, next.txt is 1.
  expected.scriptIndex = 1;
  expected.position = clickWaitAt;
  expected.unitCounter = 2;  // the picture and the message
  expected.loadedPicture = "loaded.bmp";
  expected.shownPicture = "shown.bmp";
  expected.midiFile = "bgm.mid";
  expected.cdTrack = 2;
  expected.instantText = true;
  expected.pageText = cp932("一頁目の文。");
  expected.skipState = SkipState::ReadOnly;
  EXPECT_EQ(game_->captureState(), expected);
}

TEST_F(GameStateTest, ANewGameCapturesTheStartOfScriptZero) {
  startScript(ScriptBuilder());
  // Apart from the title, a default-constructed PlayState must equal what a fresh Game captures,
  // so changing a field's default affects this test.
  PlayState expected;
  expected.title = "-VEX- 091";  // the caption before the script sets one
  EXPECT_EQ(game_->captureState(), expected);
}

}  // namespace
}  // namespace vex::testing
