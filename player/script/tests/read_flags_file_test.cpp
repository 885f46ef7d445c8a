// The read flags across runs: saved when the game ends, loaded at the next
// start, and rebuilt when they belong to another compiled script.

#include "player/script/tests/script_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace vex::testing {
namespace {

class ReadFlagsFileTest : public ScriptFixture {
 protected:
  ReadFlagsFileTest() {
    ScriptBuilder builder;
    for (const char* text : {"一", "二"}) {
      builder.stringOp(Opcode::Message, cp932(text));
      builder.op(Opcode::ClickWait);
      builder.op(Opcode::NewPage);
    }
    writeCompiled({{"start.txt", scriptOf(builder)}});
  }

  std::filesystem::path flagsFile() const { return folder_ / "Savedata" / "Yonda.dat"; }

  // Plays the game to its end, messages drawn whole, clicking at every
  // wait; returns the clicks it took.
  int playThrough(bool autoSkipRead) {
    Game& game = startGame();
    game.changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::NoWait; });
    game.changeSettings([&](Settings& s) { s.autoSkipRead = autoSkipRead; });
    int clicks = 0;
    while (runUntilWait() != MessageLoop::Step::Ended && clicks < 10) {
      headless_.leftClick();
      ++clicks;
    }
    EXPECT_EQ(game.exitStatus(), 0);
    return clicks;
  }
};

TEST_F(ReadFlagsFileTest, TheEndSavesTheFlagsAndTheNextStartSkipsWhatWasRead) {
  EXPECT_EQ(playThrough(false), 2);
  ASSERT_TRUE(std::filesystem::exists(flagsFile()));
  EXPECT_EQ(std::filesystem::file_size(flagsFile()), 38u + 2u + 4u + 2u);

  EXPECT_EQ(playThrough(true), 0);
  EXPECT_EQ(game_->skipState(), SkipState::AutomaticRead);
}

TEST_F(ReadFlagsFileTest, ANewCompiledScriptStartsWithNothingRead) {
  playThrough(false);
  const auto written = std::filesystem::last_write_time(folder_ / "game.asm");
  std::filesystem::last_write_time(folder_ / "game.asm", written + std::chrono::hours(1));
  EXPECT_EQ(playThrough(true), 2);
}

TEST_F(ReadFlagsFileTest, AFileWhoseSizesDoNotAddUpIsBuiltAnew) {
  playThrough(false);
  std::vector<std::uint8_t> file = *readWholeFile(flagsFile(), 1024);
  putU32(file, 26, 5000);  // readFlagsSize far beyond the table
  writeFile("Savedata/Yonda.dat", file);
  EXPECT_EQ(playThrough(true), 2);
  EXPECT_EQ(runner().readFlags().readFlagsSize(), 8u);
}

TEST_F(ReadFlagsFileTest, TheNextStartRemovesTheTemporaryOfAKilledSave) {
  playThrough(false);
  const std::filesystem::path leftover = folder_ / "Savedata" / ".Yonda.dat.a1B2c3";
  writeFile("Savedata/.Yonda.dat.a1B2c3", {1, 2, 3});
  EXPECT_EQ(playThrough(true), 0) << "the flags saved before are still read";
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

}  // namespace
}  // namespace vex::testing
