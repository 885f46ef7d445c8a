/*
 * Drives a real LibraryWindow with simulated clicks and keys, while the desktop's part is played
 * by functions that read and write the fixture's fields. A test fills the chosen folders or the
 * edited options, opens the window, acts on it and then looks at the rows, the recorded starts and
 * the library. Saved state is checked by loading the same file into a second GameLibrary, so a
 * change that stayed in memory would fail. The options dialog is tested by itself at the end,
 * without the window.
 */
#include "player/library/qt/library_window.h"

#include "player/library/qt/game_options_dialog.h"
#include "player/library/tests/library_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace vex {
namespace {

namespace fs = std::filesystem;

// A fixed clock, so the stored time of a play can be compared exactly.
constexpr std::int64_t kNow = 1'800'000'000;

// The window refers to library_ and its actions to the fixture's fields; window_ is declared last
// and so destroyed first, before anything it uses.
class LibraryWindowTest : public testing::LibraryFixture {
 protected:
  // root_ is made by the base fixture's constructor, which has run by now, so the library file
  // falls inside the temporary folder.
  LibraryWindowTest() : library_(root_ / "data" / "library.json") {}

  // Games put into library_ beforehand are in the list from the start. chosen_ and editedOptions_
  // are read when an action runs, so they may be set after this call.
  LibraryWindow& openWindow() {
    LibraryActions actions;
    actions.chooseFolder = [this](QWidget*) {
      // An empty queue answers like a cancelled dialog; otherwise each click on the add button
      // takes the next folder.
      if (chosen_.empty()) return QString();
      const QString folder = QString::fromStdString(chosen_.front().string());
      chosen_.pop_front();
      return folder;
    };
    actions.play = [this](const QStringList& arguments) {
      played_.push_back(arguments);
      return true;
    };
    actions.speechUnavailable = [] { return std::optional<std::string>(); };
    actions.now = [] { return kNow; };
    actions.editOptions = [this](QWidget*, const LibraryGame&, const std::optional<std::string>&) {
      // Left unset, this is nullopt, which the window takes as a cancelled options dialog.
      return editedOptions_;
    };
    window_ = std::make_unique<LibraryWindow>(library_, std::move(actions));
    window_->show();
    return *window_;
  }
  // The helpers below find widgets by object name and dereference the result unchecked, so window_
  // must be open and the names must match those the window sets.
  QListWidget& list() { return *window_->findChild<QListWidget*>(QStringLiteral("gameList")); }
  QPushButton& button(const char* name) { return *window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
  QString rowText(int row) { return list().item(row)->text(); }
  void pressReturn() { QTest::keyClick(&list(), Qt::Key_Return); }

  GameLibrary library_;
  std::deque<fs::path> chosen_;
  std::vector<QStringList> played_;
  std::optional<GameOptions> editedOptions_;
  std::unique_ptr<LibraryWindow> window_;
};

TEST_F(LibraryWindowTest, FoldersAddedThroughTheDialogShowTheirTitlesAndPictures) {
  // The first choice is a game folder itself, the second a folder holding two games, which are
  // made just below. One click therefore adds 1 game and the next adds 2.
  chosen_ = {makeGame("one", "一つ目の話", "title.bmp"), root_ / "shelf"};
  makeGame("shelf/a", "棚の一", "a.bmp");
  makeGame("shelf/b", "棚の二");
  openWindow();

  QTest::mouseClick(&button("addButton"), Qt::LeftButton);
  EXPECT_EQ(window_->status(), QString::fromUtf8("Added 1 game."));
  QTest::mouseClick(&button("addButton"), Qt::LeftButton);
  EXPECT_EQ(window_->status(), QString::fromUtf8("Added 2 games."));

  ASSERT_EQ(list().count(), 3);
  EXPECT_TRUE(rowText(0).startsWith(QString::fromUtf8("一つ目の話\n")));
  EXPECT_TRUE(rowText(1).startsWith(QString::fromUtf8("棚の一\n")));
  EXPECT_TRUE(rowText(2).startsWith(QString::fromUtf8("棚の二\n")));
  EXPECT_TRUE(rowText(0).endsWith(QString::fromUtf8("Never played")));
  EXPECT_FALSE(list().item(0)->icon().isNull());
  // "shelf/b" was made without a picture, so its row has no icon but keeps its place.
  EXPECT_TRUE(list().item(2)->icon().isNull());

  // The list was written as it changed.
  GameLibrary reread(root_ / "data" / "library.json");
  ASSERT_TRUE(reread.load());
  EXPECT_EQ(reread.games().size(), 3u);
}

TEST_F(LibraryWindowTest, ReturnPlaysTheSelectedGameWithItsOptionsAndKeepsWhenItWasPlayed) {
  const fs::path first = makeGame("first", "一");
  const fs::path second = makeGame("second", "二");
  // Added straight to the library, so the window opens with row 0 selected; the test moves to row
  // 1 to show that the selection decides what is edited and played.
  library_.addFolder(first);
  library_.addFolder(second);
  openWindow();
  list().setCurrentRow(1);
  GameOptions options;
  options.uiLanguage = "en";
  options.readingAids.textToWebSocket = true;
  options.readingAids.readAloud = true;
  editedOptions_ = options;
  QTest::mouseClick(&button("optionsButton"), Qt::LeftButton);

  pressReturn();
  ASSERT_EQ(played_.size(), 1u);
  // The order matters: options first, then the folder, in the canonical form the library stores.
  EXPECT_EQ(played_[0], (QStringList{"--ui-language", "en", "--text-out", "websocket", "--read-aloud",
                                     QString::fromStdString(fs::canonical(second).string())}));
  EXPECT_EQ(library_.games()[1].lastPlayed, kNow);
  // The row's text changes only through a rebuild, so this shows that the list was redrawn after
  // the play.
  EXPECT_FALSE(rowText(1).endsWith(QString::fromUtf8("Never played")));

  GameLibrary reread(root_ / "data" / "library.json");
  ASSERT_TRUE(reread.load());
  EXPECT_EQ(reread.games()[1].options, options);
  EXPECT_EQ(reread.games()[1].lastPlayed, kNow);
}

TEST_F(LibraryWindowTest, AGoneFolderShowsAsMissingAndDoesNotPlayUntilRemoved) {
  const fs::path gone = makeGame("gone", "消えた話");
  library_.addFolder(gone);
  ASSERT_TRUE(library_.save());
  fs::remove_all(gone);
  // Loading again after the folder is deleted is what marks the game missing; its title comes from
  // the saved file, as the script is gone.
  ASSERT_TRUE(library_.load());
  openWindow();

  ASSERT_EQ(list().count(), 1);
  EXPECT_TRUE(rowText(0).startsWith(QString::fromUtf8("消えた話\n")));
  EXPECT_TRUE(rowText(0).endsWith(QString::fromUtf8("Folder missing")));
  EXPECT_FALSE(button("playButton").isEnabled());
  // Return reaches playSelected() although the button is disabled, so this tests the check made
  // there.
  pressReturn();
  EXPECT_TRUE(played_.empty());

  QTest::mouseClick(&button("removeButton"), Qt::LeftButton);
  EXPECT_EQ(list().count(), 0);
  EXPECT_TRUE(library_.games().empty());
}

// The reason passed as the third argument decides the dialog's state: with a text the box is
// greyed and unticked and a label gives the reason; with nullopt the box can be used and the label
// does not exist.
TEST(GameOptionsDialogTest, ReadingAloudIsGreyedWithTheReasonWhenTheSpeechServiceDoesNotAnswer) {
  GameOptions options;
  options.uiLanguage = "en";
  options.readingAids.readAloud = true;
  options.readingAids.textToClipboard = true;
  GameOptionsDialog dialog(QStringLiteral("game"), options, std::string("no socket"));
  auto* readAloud = dialog.findChild<QCheckBox*>(QStringLiteral("readAloudBox"));
  ASSERT_NE(readAloud, nullptr);
  EXPECT_FALSE(readAloud->isEnabled());
  EXPECT_FALSE(readAloud->isChecked());
  EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("speechReason"))->text().contains("no socket"));
  // What the game had stays for a later run where the service answers.
  EXPECT_EQ(dialog.options(), options);

  GameOptionsDialog answered(QStringLiteral("game"), options, std::nullopt);
  EXPECT_TRUE(answered.findChild<QCheckBox*>(QStringLiteral("readAloudBox"))->isEnabled());
  EXPECT_EQ(answered.findChild<QLabel*>(QStringLiteral("speechReason")), nullptr);
}

}  // namespace
}  // namespace vex
