/*
 * Drives the tool window and its command settings dialog with simulated clicks and key presses,
 * then checks what the widgets show, what the model holds and what lands in a temporary folder.
 * Each window test opens a model over that folder and puts the dialog on top, so settings and
 * sources have to be written before the window opens. Message boxes go to a recorder, so a test
 * can check them and does not stop for an answer. The settings dialog is also tested alone,
 * without a model.
 */
#include "tools/sclm/qt/tool_dialog.h"

#include "tools/sclm/qt/command_settings_dialog.h"
#include "boxes/testing/recording_box_reporter.h"
#include "common/testing/script_bytes.h"
#include "common/testing/temp_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

QStringList listTexts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) {
    texts << list->item(row)->text();
  }
  return texts;
}

// findChildren searches the whole widget tree, so labels inside nested containers are found too;
// their order is not relied on.
QStringList labelTexts(const QWidget* widget) {
  QStringList texts;
  for (const QLabel* label : widget->findChildren<QLabel*>()) {
    texts << label->text();
  }
  return texts;
}

// Types text as key presses, one character at a time; keyClicks takes ASCII only.
void typeText(QWidget* widget, const QString& text) {
  // Going by code points keeps a character outside the basic plane, such as 😀, in one key press;
  // split into its two UTF-16 halves it would reach the validator as two broken characters.
  for (const char32_t codePoint : text.toUcs4()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&codePoint, 1));
    QApplication::sendEvent(widget, &press);
  }
}

class ToolDialogTest : public testing::Test {
 protected:
  // The model is opened before the dialog is built, because the dialog takes its first contents
  // from an opened model. Showing the window lets a later check of isVisible mean something.
  ToolDialog& openDialog(ToolVariant variant = ToolVariant::Sclm2) {
    model_.emplace(variant, GamePath(folder.path()), boxes);
    model_->open();
    dialog_.emplace(*model_);
    dialog_->show();
    return *dialog_;
  }
  ToolWindowModel& model() { return *model_; }
  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  TempFolder folder;
  RecordingBoxReporter boxes;

 private:
  // Members are destroyed in reverse order: the dialog goes first, since it refers to the model,
  // and the model goes before the folder and the reporter it was given.
  std::optional<ToolWindowModel> model_;
  std::optional<ToolDialog> dialog_;
};

TEST_F(ToolDialogTest, Sclm2WindowHasItsTitleControlsAndMultipleSelection) {
  ToolDialog& dialog = openDialog();
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("vazirav＆udadizMini2"));
  EXPECT_EQ(dialog.searchButton()->text(), QString::fromUtf8("検索(&S)"));
  EXPECT_EQ(dialog.deleteButton()->text(), QString::fromUtf8("削除(&D)"));
  EXPECT_EQ(dialog.convertButton()->text(), QString::fromUtf8("変換(&C)"));
  EXPECT_EQ(dialog.exitButton()->text(), QString::fromUtf8("終了(&X)"));
  EXPECT_EQ(dialog.upButton()->text(), QString::fromUtf8("↑"));
  EXPECT_EQ(dialog.downButton()->text(), QString::fromUtf8("↓"));
  // The button is null in the other variant, so this must stop the test before the next line uses
  // the pointer.
  ASSERT_NE(dialog.commandSettingsButton(), nullptr);
  EXPECT_EQ(dialog.commandSettingsButton()->text(), QString::fromUtf8("コマンド設定"));
  const QStringList labels = labelTexts(&dialog);
  for (const char* label : {"変換するファイル", "検索する拡張子", "連結後のファイル名", ".asm"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label;
  }
  EXPECT_EQ(dialog.extensionEdit()->text(), "txt");
  EXPECT_EQ(dialog.outputNameEdit()->text(), "script");
  EXPECT_EQ(dialog.fileList()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(ToolDialogTest, RazodizeWindowHasNoCommandSettingsAndSingleSelection) {
  ToolDialog& dialog = openDialog(ToolVariant::Razodize);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("vazirav＆udadizMini"));
  EXPECT_EQ(dialog.commandSettingsButton(), nullptr);
  EXPECT_EQ(dialog.fileList()->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(ToolDialogTest, SearchSelectDeleteAndMoveThroughTheWidgets) {
  for (const char* name : {"a.scn", "b.scn", "c.scn"}) {
    // Empty files are enough, since a search goes by name and does not compile anything.
    folder.write(name, "");
  }
  ToolDialog& dialog = openDialog();
  dialog.extensionEdit()->selectAll();
  QTest::keyClicks(dialog.extensionEdit(), "scn");
  click(dialog.searchButton());
  QListWidget* list = dialog.fileList();
  ASSERT_EQ(list->count(), 3);
  // The order in which a search lists files is not assumed; later checks are written against this
  // first result.
  const QStringList found = listTexts(list);

  // Select the first and the last with Ctrl held, then delete both.
  list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  // Select adds the row to the selection, where ClearAndSelect would drop the first one. With rows
  // 0 and 2 gone, only found[1] is left.
  list->setCurrentRow(2, QItemSelectionModel::Select);
  click(dialog.deleteButton());
  EXPECT_EQ(listTexts(list), QStringList{found[1]});
  EXPECT_EQ(model().fileList().names().size(), 1u);
  EXPECT_TRUE(boxes.boxes.empty());

  // Searching again brings the deleted names back, since the files themselves are still in the
  // folder.
  click(dialog.searchButton());
  list->setCurrentRow(0);
  click(dialog.downButton());
  // Row 0 changed places with row 1, so found 0, 1, 2 now reads 1, 0, 2.
  EXPECT_EQ(listTexts(list), (QStringList{found[1], found[0], found[2]}));
  // The redraw must put both the current row and the selection back on the moved item, so that
  // another click on the button carries the same file further.
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->item(1)->isSelected());
}

TEST_F(ToolDialogTest, ConvertUsesTheTypedOutputNameAndExitSavesIt) {
  folder.write("a.txt", "'A'p:\r\n");
  // The saved settings hold the output name, the extension and then one listed file per line.
  folder.write("razoDize.dat", "script\r\ntxt\r\na.txt\r\n");
  ToolDialog& dialog = openDialog();
  ASSERT_EQ(listTexts(dialog.fileList()), QStringList{"a.txt"});
  dialog.outputNameEdit()->selectAll();
  QTest::keyClicks(dialog.outputNameEdit(), "game");
  click(dialog.convertButton());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Success);
  EXPECT_TRUE(folder.exists("game.asm"));

  // Leaving through the button writes the typed name back in place of "script", while the
  // extension and the list stay as they were read.
  click(dialog.exitButton());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(folder.read("razoDize.dat"), "game\r\ntxt\r\na.txt\r\n");
  EXPECT_TRUE(folder.exists("sclm2cmd.dat"));
}

TEST_F(ToolDialogTest, NamesWithoutAShiftJisFormCannotBeTyped) {
  ToolDialog& dialog = openDialog();
  dialog.outputNameEdit()->clear();
  typeText(dialog.outputNameEdit(), QString::fromUtf8("ゲーム😀"));
  // The emoji is refused alone; the three characters before it stay.
  EXPECT_EQ(dialog.outputNameEdit()->text(), QString::fromUtf8("ゲーム"));
  // The model follows the typing at once, without a button, and holds the name in Shift-JIS.
  EXPECT_EQ(model().outputName(), sjis("ゲーム"));
}

TEST_F(ToolDialogTest, CommandSettingsButtonAppliesTheDialogsWords) {
  ToolDialog& dialog = openDialog();
  // The click below does not return while the modal dialog is open, so its input has to be queued
  // beforehand; the timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* settings = dynamic_cast<CommandSettingsDialog*>(QApplication::activeModalWidget());
    // The assertion leaves just this lambda when it fails, which is enough to keep the null
    // pointer from being used.
    ASSERT_NE(settings, nullptr);
    settings->edit(Command::ClickWait)->setText("k");
    QTest::mouseClick(settings->applyButton(), Qt::LeftButton);
  });
  click(dialog.commandSettingsButton());
  EXPECT_EQ(model().keywords().keyword(Command::ClickWait), "k");
}

class CommandSettingsDialogTest : public testing::Test {
 protected:
  // The dialog is neither shown nor executed; its buttons are clicked directly and its result is
  // read afterwards.
  CommandSettingsDialog dialog{CommandKeywords{}, nullptr};
};

TEST_F(CommandSettingsDialogTest, ShowsEveryWordBesideItsLabel) {
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("コマンド設定"));
  EXPECT_EQ(dialog.edit(Command::Quote)->text(), "'");
  EXPECT_EQ(dialog.edit(Command::LoadScript)->text(), "load_script");
  EXPECT_EQ(dialog.applyButton()->text(), QString::fromUtf8("決定"));
  EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8("キャンセル"));
  const QStringList labels = labelTexts(&dialog);
  EXPECT_EQ(labels.size(), 23);
  EXPECT_TRUE(labels.contains(QString::fromUtf8("文章表示(半角１文字)")));
  // The trailing space belongs to the label, as contains compares whole strings.
  EXPECT_TRUE(labels.contains(QString::fromUtf8("WAVE再生 ")));
  EXPECT_TRUE(labels.contains(QString::fromUtf8("スクリプト読み込み")));
}

TEST_F(CommandSettingsDialogTest, BoxesTakeOneQuoteByteAnd23KeywordBytes) {
  QLineEdit* quote = dialog.edit(Command::Quote);
  quote->clear();
  // The quote mark fills the single byte, so the x is refused.
  QTest::keyClicks(quote, "\"x");
  EXPECT_EQ(quote->text(), "\"");
  quote->clear();
  typeText(quote, QString::fromUtf8("あ"));
  // One character can still be too long: あ takes two bytes in CP932.
  EXPECT_EQ(quote->text(), "");

  QLineEdit* title = dialog.edit(Command::Title);
  title->clear();
  // Eleven double-byte characters, then one byte more fits, no further one.
  typeText(title, QString::fromUtf8("タイトル画面へ戻る命令xyで"));
  // Eleven characters make 22 bytes and x makes 23; y would make 24 and で 25, so both are dropped.
  EXPECT_EQ(title->text(), QString::fromUtf8("タイトル画面へ戻る命令x"));
}

TEST_F(CommandSettingsDialogTest, ApplyTakesEveryBoxAndCancelNothing) {
  dialog.edit(Command::End)->setText(QString::fromUtf8("終わり"));
  // An emptied box is a valid choice and is taken as an empty word, not replaced by the default.
  dialog.edit(Command::NewLine)->clear();
  QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.keywords().keyword(Command::End), sjis("終わり"));
  EXPECT_EQ(dialog.keywords().keyword(Command::NewLine), "");

  CommandSettingsDialog cancelled{CommandKeywords{}, nullptr};
  cancelled.edit(Command::End)->setText("x");
  QTest::mouseClick(cancelled.cancelButton(), Qt::LeftButton);
  EXPECT_EQ(cancelled.keywords(), CommandKeywords{});
}

TEST(CommandSettingsDialogBytes, UntouchedWordsKeepBytesUnicodeCannotShow) {
  CommandKeywords keywords;
  keywords.setKeyword(Command::Title, "t\x81");  // a lone lead byte
  CommandSettingsDialog dialog(keywords, nullptr);
  QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
  // The box shows the lone byte as '?', so converting its text back would store "t?"; an untouched
  // box must leave the original bytes alone.
  EXPECT_EQ(dialog.keywords().keyword(Command::Title), "t\x81");
}

}  // namespace
}  // namespace vex::sclm
