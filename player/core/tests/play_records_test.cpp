// The automatic save taken at page starts, saving it into slots, loading
// slots back and the files all of it writes.

#include "player/core/tests/play_records_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

// Adds two readers to the fixture: the bytes of a file in the game folder, and the last message
// box shown.
class PlayRecordsTest : public PlayRecordsFixture {
 protected:
  // The result stays an optional, so comparing it with a plain vector fails when it is empty and
  // needs no separate check.
  std::optional<std::vector<std::uint8_t>> fileBytes(const fs::path& relative) {
    return readWholeFile(folder_ / relative, 4096);
  }
  // Needs at least one recorded box, since back() on an empty vector is undefined. Boxes pile up
  // over a test, so call it right after the action whose report is wanted.
  const ShownBox& lastBox() const { return boxes_.boxes.back(); }
};

TEST_F(PlayRecordsTest, EveryPageStartTakesTheAutomaticSaveAtItsFirstMessage) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::LoadImage, "a.bmp");
  builder.stringOp(Opcode::Message, "one");
  builder.op(Opcode::ClickWait);
  builder.stringOp(Opcode::Message, "more of the same page");
  builder.op(Opcode::ClickWait);
  builder.op(Opcode::NewPage);
  // The size before the next instruction is added is that instruction's offset, here that of the
  // message that opens the second page.
  const std::uint32_t nextPageAt = std::uint32_t(builder.size());
  builder.stringOp(Opcode::Message, "two");
  builder.op(Opcode::ClickWait);
  writeCompiled({{"start.txt", scriptOf(builder)}});
  startQuickly();

  // The instruction spends 3 bytes before its string and 5 on "a.bmp", so the first message starts
  // at offset 8.
  const std::uint32_t firstPageAt = 3 + 5;  // after load_image "a.bmp"
  EXPECT_EQ(game_->records().autoSaveRecord().position, firstPageAt);
  EXPECT_EQ(game_->records().autoSaveRecord().loadedPicture, "a.bmp");
  // This click only passes the first click wait. No NewPage lies between the two messages, so the
  // second one must leave the record alone.
  nextPage();
  EXPECT_EQ(game_->records().autoSaveRecord().position, firstPageAt) << "the page went on";
  nextPage();
  EXPECT_EQ(game_->records().autoSaveRecord().position, nextPageAt);
}

TEST_F(PlayRecordsTest, AChoiceOnAFreshPageIsSavedAtItsFirstItemAndLoadingItBuildsTheWholeChoiceAgain) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::Message, "before");
  builder.op(Opcode::ClickWait);
  builder.op(Opcode::NewPage);
  const std::uint32_t choiceAt = std::uint32_t(builder.size());
  // The labels are needed before their place is known, so they are bound later. Both end up at the
  // same message, so either item leads to "after".
  const ScriptBuilder::Label left = builder.newLabel();
  const ScriptBuilder::Label right = builder.newLabel();
  builder.menuItem(left, "left");
  builder.menuItem(right, "right");
  builder.op(Opcode::MenuOpen);
  builder.setLabel(left);
  builder.setLabel(right);
  builder.stringOp(Opcode::Message, "after");
  builder.op(Opcode::ClickWait);
  writeCompiled({{"start.txt", scriptOf(builder)}});
  startQuickly();
  nextPage();

  ASSERT_EQ(game_->currentScene(), &game_->choiceScene());
  // A copy, so that the comparisons below do not follow the live record.
  const PlayState atTheChoice = game_->records().autoSaveRecord();
  // If the second item took the save as well, a load would start there and offer only "right".
  EXPECT_EQ(atTheChoice.position, choiceAt) << "the first item, not the second";
  EXPECT_EQ(fileBytes("Savedata/AutoSave.dat"), fileOf(atTheChoice)) << "written when the choice is shown";
  EXPECT_TRUE(fs::exists(folder_ / "Savedata" / "Yonda.dat"));

  // Slot 0 reads the automatic save file just checked, so the script runs again from the first
  // item and adds both items anew.
  game_->records().loadFromSlot(0);
  runUntilWait();
  ASSERT_EQ(game_->currentScene(), &game_->choiceScene());
  // Items left over from before the load would make this 4: two old ones and the two added again.
  EXPECT_EQ(game_->choiceScene().choiceCount(), 2u) << "the items shown before the load are gone";
}

TEST_F(PlayRecordsTest, SavingToASlotWritesThePageStartAndTheReadFlagsAndSaysSo) {
  startQuickly();
  nextPage();
  const PlayState secondPage = game_->records().autoSaveRecord();
  // The later comparisons are built from this record, so the test stops here if it is not the
  // second page's.
  ASSERT_EQ(secondPage.position, secondPageAt_);
  EXPECT_EQ(secondPage.shownPicture, "b.bmp");
  EXPECT_EQ(secondPage.midiFile, "town.mid");
  EXPECT_EQ(secondPage.title, cp932("三頁"));

  game_->records().saveToSlot(3);
  // Slot 3 lies beside the game, while slot 12 further down lies in Savedata. Both names pad the
  // slot number to two digits.
  EXPECT_EQ(fileBytes("save_03.dat"), fileOf(secondPage));
  EXPECT_TRUE(fs::exists(folder_ / "Savedata" / "Yonda.dat"));
  EXPECT_EQ(lastBox().title, cp932("保存成功"));
  EXPECT_EQ(lastBox().text, cp932("データを保存しました。"));

  nextPage();
  game_->records().saveToSlot(12);
  // Starts from the second page and replaces just what the third one changes. The shown picture
  // stays "b.bmp", because the third page loads "a.bmp" without showing it. The counter comes from
  // the live record, so the comparison ties the file to that record and not to a fixed number.
  PlayState thirdPage = secondPage;
  thirdPage.position = thirdPageAt_;
  thirdPage.unitCounter = game_->records().autoSaveRecord().unitCounter;
  thirdPage.loadedPicture = "a.bmp";
  thirdPage.midiFile = "night.mid";
  EXPECT_EQ(fileBytes("Savedata/save_12.dat"), fileOf(thirdPage));
}

TEST_F(PlayRecordsTest, ASlotThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  startQuickly();
  fs::remove_all(folder_ / "Savedata");
  // With a regular file under this name, no path below Savedata can be created. The stream is a
  // temporary, so the file is closed again before the save is tried.
  std::ofstream(folder_ / "Savedata") << "a file where the save folder should be";
  game_->records().saveToSlot(7);
  EXPECT_EQ(lastBox().title, cp932("保存失敗"));
  EXPECT_EQ(lastBox().text, cp932("データの保存に失敗しました。"));
  // The failed save must not have replaced the obstacle with a folder either.
  EXPECT_TRUE(fs::is_regular_file(folder_ / "Savedata"));
}

// Quitting at the title or the system settings screen used to write the
// cleared record over the automatic save of the last play.
TEST_F(PlayRecordsTest, TheEndBeforeAnyPageStartKeepsTheAutomaticSaveOfTheLastPlay) {
  // Readable text in place of a real record, so that any rewrite of the file shows up in the byte
  // comparison.
  const std::vector<std::uint8_t> lastPlay{'a', ' ', 'g', 'o', 'o', 'd', ' ', 's', 'a', 'v', 'e'};
  fs::create_directory(folder_ / "Savedata");
  writeFile("Savedata/AutoSave.dat", lastPlay);
  startQuickly();
  // The quick start has already reached a page, so restart() has to forget that page start.
  // Otherwise the shutdown would write the record over the last play.
  game_->restart();
  game_->shutdown();
  EXPECT_EQ(fileBytes("Savedata/AutoSave.dat"), lastPlay) << "no page start since the restart";
  EXPECT_TRUE(fs::exists(folder_ / "Savedata" / "Yonda.dat")) << "the read flags are written all the same";

  ScriptBuilder builder;
  // A script that sets only the window title ends without a message or a wait, so no page ever
  // starts and the game exits by itself with status 0.
  builder.stringOp(Opcode::WndTitle, "t");
  writeCompiled({{"start.txt", scriptOf(builder)}});
  startQuickly();
  ASSERT_EQ(game_->exitStatus(), 0);
  EXPECT_EQ(fileBytes("Savedata/AutoSave.dat"), lastPlay) << "a game that ends before its first page";
}

// Only the end of the game keeps the last play's automatic save: a choice
// writes the record it has, page or no page.
TEST_F(PlayRecordsTest, AChoiceBeforeAnyPageStartWritesTheAutomaticSave) {
  fs::create_directory(folder_ / "Savedata");
  writeFile("Savedata/AutoSave.dat", {'a', ' ', 'g', 'o', 'o', 'd', ' ', 's', 'a', 'v', 'e'});
  ScriptBuilder builder;
  builder.op(Opcode::NewLine);  // the items no longer start a page
  // One label serves both items, as the test ends while the choice is still open.
  const ScriptBuilder::Label after = builder.newLabel();
  builder.menuItem(after, "left");
  builder.menuItem(after, "right");
  builder.op(Opcode::MenuOpen);
  builder.setLabel(after);
  builder.stringOp(Opcode::Message, "after");
  builder.op(Opcode::ClickWait);
  writeCompiled({{"start.txt", scriptOf(builder)}});
  startQuickly();
  ASSERT_EQ(game_->currentScene(), &game_->choiceScene());
  // The expected bytes come from the record in memory, so the check holds whatever position that
  // record has, and fails if the old text is still there.
  EXPECT_EQ(fileBytes("Savedata/AutoSave.dat"), fileOf(game_->records().autoSaveRecord()));
}

TEST_F(PlayRecordsTest, TheEndOfAGameThatNeverOpenedWritesNoState) {
  // Without game.asm the game cannot open, and the start ends in the fatal status asserted below.
  fs::remove(folder_ / "game.asm");
  startGame(false);
  ASSERT_EQ(game_->exitStatus(), Game::kFatalExitStatus);
  EXPECT_FALSE(fs::exists(folder_ / "Savedata" / "AutoSave.dat"));
}

TEST_F(PlayRecordsTest, LoadingASlotResumesItsPageWithItsPictureAndMusic) {
  startQuickly();
  // Saved while the first page waits, so the slot holds that page's start and not the place of the
  // wait.
  game_->records().saveToSlot(3);
  nextPage();
  nextPage();
  // The picture and the music must differ from the first page's by now, or finding them right
  // after the load would prove nothing.
  ASSERT_EQ(windowPixel(), grey(kSecondGrey));
  ASSERT_EQ(game_->midiPlayer().fileName(), "night.mid");

  game_->records().loadFromSlot(3);
  EXPECT_TRUE(runnerIsCurrent());
  // Checked before the script runs on: the load alone puts the runner at the page's first
  // instruction and empties the window. The text comes back only when runUntilWait() plays the
  // message again.
  EXPECT_EQ(runner().pc(), firstPageAt_);
  EXPECT_EQ(runner().windowTitle(), cp932("三頁"));
  EXPECT_EQ(windowPixel(), grey(kFirstGrey));
  EXPECT_EQ(game_->midiPlayer().fileName(), "town.mid");
  EXPECT_TRUE(game_->messageWindow().pageText().empty());
  EXPECT_EQ(game_->records().loadedRecord().position, firstPageAt_);

  runUntilWait();
  EXPECT_TRUE(waitsForAClick());
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("一頁目。"));
}

TEST_F(PlayRecordsTest, APictureLoadedButNotShownComesBackLoadedBehindTheShownOne) {
  startQuickly();
  nextPage();
  nextPage();
  // The third page has "a.bmp" loaded while "b.bmp" is still on the screen, so the record has to
  // carry two picture names.
  game_->records().saveToSlot(5);
  game_->records().loadFromSlot(5);
  EXPECT_EQ(windowPixel(), grey(kSecondGrey));
  EXPECT_EQ(game_->images().shownPictureName(), "b.bmp");
  EXPECT_EQ(game_->images().currentPicture().name(), "a.bmp");
}

TEST_F(PlayRecordsTest, TheAutomaticSaveIsSlotZero) {
  startQuickly();
  nextPage();
  game_->records().writeAutoSave();
  nextPage();
  // The file was written on the second page and the record in memory has since moved to the third.
  // Landing on the second page shows that slot 0 is read from the file.
  game_->records().loadFromSlot(0);
  EXPECT_EQ(runner().pc(), secondPageAt_);
}

// Saves carry no checksum: a damaged place must be caught by what it points
// at.  Every way of loading refuses the same files.
TEST_F(PlayRecordsTest, AFileThatCannotBeLoadedIsReportedAndChangesNothing) {
  startQuickly();
  nextPage();
  const PlayState good = game_->records().autoSaveRecord();
  // Each call changes a fresh copy of the good record, so a file made here differs from a loadable
  // one in just the field named, and a refusal can be put down to that field.
  const auto damaged = [&](auto change) {
    PlayState state = good;
    change(state);
    return fileOf(state);
  };
  // Positions are tried past the end of the script and inside an instruction. At firstPageAt_ + 1
  // the place is in the message's length, at + 3 in its text. Both lie within the script, so a
  // plain range check would let them through.
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } files[] = {
      {"too short", {1, 2, 3}},
      {"beyond the script", damaged([&](PlayState& s) { s.position = runner().scriptSize() + 1; })},
      {"no such script", damaged([](PlayState& s) { s.scriptIndex = 1; })},
      {"inside a message", damaged([&](PlayState& s) { s.position = firstPageAt_ + 3; })},
      {"inside a message's length", damaged([&](PlayState& s) { s.position = firstPageAt_ + 1; })},
      // Read units: two show_image, three message and three click_wait.
      {"more units than the script's eight", damaged([](PlayState& s) { s.unitCounter = 9; })},
  };
  // Three ways to load, each with its own file. Returning to the title reports under another box
  // title than the slots do, with the same text.
  const struct {
    const char* file;
    const char* failureTitle;
    void (*load)(PlayRecords&);
  } loads[] = {
      {"save_01.dat", "ロード失敗", [](PlayRecords& r) { r.loadFromSlot(1); }},
      {"Savedata/AutoSave.dat", "ロード失敗", [](PlayRecords& r) { r.loadFromSlot(0); }},
      {"Savedata/Title.dat", "読み込み失敗", [](PlayRecords& r) { r.returnToTitle(); }},
  };
  // Taken once before the loops: no refused load may move the runner, so every round compares with
  // the same place.
  const std::uint32_t pc = runner().pc();
  for (const auto& load : loads) {
    for (const auto& file : files) {
      SCOPED_TRACE(std::string(load.file) + ": " + file.what);
      writeFile(load.file, file.file);
      load.load(game_->records());
      EXPECT_EQ(lastBox().title, cp932(load.failureTitle));
      EXPECT_EQ(lastBox().text, cp932("データの読み込みに失敗しました。"));
      EXPECT_TRUE(waitsForAClick());
      EXPECT_EQ(runner().pc(), pc);
      EXPECT_EQ(game_->images().shownPictureName(), "b.bmp");
    }
  }
  // Built by the same helper as the refused files. The limit is therefore inclusive: 9 is turned
  // away and 8 loads.
  writeFile("save_01.dat", damaged([](PlayState& s) { s.unitCounter = 8; }));
  game_->records().loadFromSlot(1);
  EXPECT_EQ(runner().pc(), good.position) << "a counter at the script's last unit is loaded";
}

TEST_F(PlayRecordsTest, TheTitleInstructionWritesTheTitleStateThatTheSystemMenuReturnsTo) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::LoadImage, "a.bmp");
  builder.op(Opcode::ShowImage);
  const std::uint32_t titleAt = std::uint32_t(builder.size());
  builder.op(Opcode::Title);
  builder.stringOp(Opcode::LoadImage, "b.bmp");
  builder.op(Opcode::ShowImage);
  builder.stringOp(Opcode::Message, "story");
  builder.op(Opcode::ClickWait);
  writeCompiled({{"start.txt", scriptOf(builder)}});
  startQuickly();
  // Aims at the middle of a row, so the click lands inside it wherever the menu places its rows.
  const auto pointAt = [&](const MenuItem& item) {
    headless_.moveMouse({item.area.x + item.area.width / 2, item.area.y + item.area.height / 2});
  };

  ASSERT_EQ(game_->currentScene(), &game_->titleMenuScene());
  const PlayState title = game_->records().titleRecord();
  EXPECT_EQ(title.position, titleAt);
  EXPECT_EQ(title.shownPicture, "a.bmp");
  EXPECT_EQ(fileBytes("Savedata/Title.dat"), fileOf(title));
  pointAt(game_->titleMenuScene().item(TitleMenuScene::kStartRow));
  headless_.leftClick();
  runUntilWait();
  ASSERT_TRUE(waitsForAClick());
  // The story has replaced the title's picture by now, so seeing the first grey again later proves
  // that the state was restored.
  ASSERT_EQ(windowPixel(), grey(kSecondGrey));

  headless_.rightClick();
  runUntilWait();
  // Rows are found by index. The assertion on the command stops the test before the click if
  // another row stands here.
  const MenuItem& returnRow = game_->systemMenuScene().item(3);
  ASSERT_EQ(returnRow.command, SystemMenuScene::ReturnToTitle);
  pointAt(returnRow);
  headless_.leftClick();
  runUntilWait();
  EXPECT_EQ(game_->currentScene(), &game_->titleMenuScene());
  // The record points at the title instruction itself, so loading it runs the instruction again
  // and opens the menu. The runner then stands one byte further, behind the instruction.
  EXPECT_EQ(runner().pc(), titleAt + 1);
  EXPECT_EQ(windowPixel(), grey(kFirstGrey));
  // Below the title menu's rows nothing of the page is left: no quick button bar.
  std::size_t pagePixels = 0;
  // Each differing pixel adds 1, over 80 rows of 640 pixels, 51200 in all.
  for (std::int32_t y = 400; y < 480; ++y)
    for (std::int32_t x = 0; x < 640; ++x) pagePixels += headless_.window().pixel(x, y) != grey(kFirstGrey);
  EXPECT_EQ(pagePixels, 0u);
}

TEST_F(PlayRecordsTest, TheNextStartRemovesTemporariesOfKilledWritesBesideTheGameAndInTheSaveFolder) {
  fs::create_directory(folder_ / "Savedata");
  // A temporary is named after its target, with a dot in front and a suffix behind. The three
  // cover a slot beside the game, a slot in the save folder and the automatic save.
  writeFile(".save_02.dat.k1LLed", {1});
  writeFile("Savedata/.save_50.dat.k1LLed", {1});
  writeFile("Savedata/.AutoSave.dat.k1LLed", {1});
  startQuickly();
  EXPECT_FALSE(fs::exists(folder_ / ".save_02.dat.k1LLed"));
  EXPECT_FALSE(fs::exists(folder_ / "Savedata" / ".save_50.dat.k1LLed"));
  EXPECT_FALSE(fs::exists(folder_ / "Savedata" / ".AutoSave.dat.k1LLed"));
}

}  // namespace
}  // namespace vex::testing
