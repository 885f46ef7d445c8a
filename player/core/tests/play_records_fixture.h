#pragma once

// A game of three pages for tests that save, load and restore it: the
// first shows a.bmp with the music town.mid, the second b.bmp; the third
// changes the music to night.mid and loads a.bmp without showing it.

#include "player/script/tests/script_fixture.h"

#include <cstdint>
#include <string>

namespace vex::testing {

class PlayRecordsFixture : public ScriptFixture {
 protected:
  static constexpr std::uint8_t kFirstGrey = 0x40;
  static constexpr std::uint8_t kSecondGrey = 0x80;

  PlayRecordsFixture() {
    writeFile("a.bmp", greyBmp(640, 480, kFirstGrey));
    writeFile("b.bmp", greyBmp(640, 480, kSecondGrey));
    ScriptBuilder builder;
    builder.stringOp(Opcode::WndTitle, cp932("三頁"));
    builder.stringOp(Opcode::MidiPlay, "town.mid");
    firstPageAt_ = page(builder, "a.bmp", "一頁目。");
    secondPageAt_ = page(builder, "b.bmp", "二頁目。");
    builder.stringOp(Opcode::MidiPlay, "night.mid");
    builder.stringOp(Opcode::LoadImage, "a.bmp");
    thirdPageAt_ = std::uint32_t(builder.size());
    builder.stringOp(Opcode::Message, cp932("三頁目。"));
    builder.op(Opcode::ClickWait);
    writeCompiled({{"start.txt", scriptOf(builder)}});
  }

  // Starts the game with text at once and no screen effects, and plays to
  // the click wait of the first page.
  Game& startQuickly(bool confirmMessages = false) {
    Game& game = startGame(confirmMessages);
    game.changeSettings([](Settings& s) {
      s.messageSpeed = MessageSpeed::NoWait;
      s.screenEffects = false;
    });
    runUntilWait();
    return game;
  }
  // From one click wait to the next.
  void nextPage() {
    headless_.leftClick();
    runUntilWait();
  }
  bool waitsForAClick() const { return game_->currentScene() == &game_->clickWaitScene(); }
  // Left of the message window and its quick button bar.
  std::uint32_t windowPixel() { return headless_.window().pixel(5, 240); }
  static std::uint32_t grey(std::uint8_t value) { return value * 0x010101u; }

  // The bytes the game writes for a record.
  std::vector<std::uint8_t> fileOf(const PlayState& state) {
    return *encodeSaveFile({state, game_->scriptRunner().fileTime()});
  }

  std::uint32_t firstPageAt_ = 0;
  std::uint32_t secondPageAt_ = 0;
  std::uint32_t thirdPageAt_ = 0;

 private:
  // A picture shown, then a message on a fresh page; returns the message's offset.
  static std::uint32_t page(ScriptBuilder& builder, const char* picture, const char* text) {
    builder.stringOp(Opcode::LoadImage, picture);
    builder.op(Opcode::ShowImage);
    const std::uint32_t at = std::uint32_t(builder.size());
    builder.stringOp(Opcode::Message, cp932(text));
    builder.op(Opcode::ClickWait);
    builder.op(Opcode::NewPage);
    return at;
  }
};

}  // namespace vex::testing
