// vex091 --watch on a headless game: a saved source is compiled again and
// the game plays on at the page it showed; a source that does not compile
// is told in a box and changes nothing.

#include "player/reload/game_reloader.h"

#include "common/binary_io.h"
#include "compiler/convert/game_recompiler.h"
#include "player/core/tests/game_fixture.h"

namespace vex {
namespace {

class GameReloaderTest : public testing::GameFixture {
 protected:
  void writeSource(std::string_view utf8) { std::ofstream(folder_ / "start.txt", std::ios::binary) << utf8; }

  // Compiles start.txt as the game, starts it and shows its first page.
  Game& startCompiledGame() {
    const std::vector<std::string> names{"start.txt"};
    const Recompiled compiled = recompileSources(GamePath(folder_), names);
    EXPECT_FALSE(compiled.error);
    writeFile("game.asm", compiled.image);
    Game& game = startGame(false);
    game.changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::NoWait; });
    runUntilWait();
    return game;
  }

  void click() {
    headless_.leftClick();
    runUntilWait();
  }

  // The text of the page shown, in UTF-8.
  std::string pageText() const { return cp932ToUtf8Lossy(game_->messageWindow().pageText().view()); }

  // As the watcher tells the game.
  void sourcesSaved() {
    headless_.messages().post({MessageType::SourcesSaved});
    runUntilWait();
  }
};

TEST_F(GameReloaderTest, PlaysOnAtThePageOfTheSameLineWithTheNewText) {
  // Each page a line of its own.
  writeSource("'一ページ目。'p:\n'二ページ目。'p:\n'三ページ目。'p:\n");
  Game& game = startCompiledGame();
  GameReloader reloader(game);
  game.setSourceReload(&reloader);
  click();
  ASSERT_EQ(pageText(), "二ページ目。");

  // The page found again by its line, its instructions now further on.
  writeSource("'一ページ目を長くした。'p:\n'二ページ目、書き直した。'p:\n'三ページ目。'p:\n");
  sourcesSaved();
  EXPECT_EQ(pageText(), "二ページ目、書き直した。");
  click();
  EXPECT_EQ(pageText(), "三ページ目。");
  EXPECT_EQ(readWholeFile(folder_ / "game.asm", 1 << 20),
            recompileSources(GamePath(folder_), std::vector<std::string>{"start.txt"}).image);
}

TEST_F(GameReloaderTest, ASourceThatDoesNotCompileIsToldByItsLineAndTheGameGoesOn) {
  writeSource("'一ページ目。'p:\n'二ページ目。'p:\n");
  Game& game = startCompiledGame();
  GameReloader reloader(game);
  game.setSourceReload(&reloader);
  const auto compiled = readWholeFile(folder_ / "game.asm", 1 << 20);

  writeSource("'一ページ目。'p:\nshwo_image:\n'二ページ目。'p:\n");
  sourcesSaved();
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(cp932ToUtf8Lossy(boxes_.boxes[0].title), "処理中のファイル：start.txt");
  EXPECT_EQ(cp932ToUtf8Lossy(boxes_.boxes[0].text), "start.txt:2\nコマンドが理解できません。");
  EXPECT_EQ(readWholeFile(folder_ / "game.asm", 1 << 20), compiled);
  game.messageBox().answer(0);
  runUntilWait();
  EXPECT_EQ(pageText(), "一ページ目。");
  click();
  EXPECT_EQ(pageText(), "二ページ目。");
}

}  // namespace
}  // namespace vex
