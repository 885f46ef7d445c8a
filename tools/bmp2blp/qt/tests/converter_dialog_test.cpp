/*
 * Drives a real dialog with simulated mouse clicks over a temporary folder and checks the widgets
 * it finds by object name. The fixture joins a model, a dialog and a box counter, so a click's
 * effect shows in the list widget and in the number of boxes. No box here waits for a user.
 */
#include "tools/bmp2blp/qt/converter_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vex::bmp2blp {
namespace {

namespace fs = std::filesystem;

class CountingBoxes : public BoxReporter {
 public:
  void show(std::string_view, std::string_view, BoxKind kind) override {
    kind == BoxKind::Success ? ++successes : ++failures;
  }
  int successes = 0;
  int failures = 0;
};

class ConverterDialogTest : public ::testing::Test {
 protected:
  // mkdtemp writes the unique name into its argument, so the pattern has to be a writable string.
  static fs::path makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "vex-bmp2blp-qt-XXXXXX").string();
    return mkdtemp(pattern.data());
  }
  ~ConverterDialogTest() override { fs::remove_all(folder); }
  QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }
  QListWidget* list() { return dialog.findChild<QListWidget*>(QStringLiteral("fileList")); }

  // Declaration order matters: the model takes the folder and the boxes, and the dialog keeps a
  // reference to the model.
  fs::path folder = makeFolder();
  CountingBoxes boxes;
  ConverterModel model{folder, boxes};
  ConverterDialog dialog{model};
};

TEST_F(ConverterDialogTest, HasItsTitleAndControlsInColumnOrder) {
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("bitmap→bitlap(ZORirODO)"));
  const char* names[] = {"searchButton", "convertButton", "deleteButton", "upButton", "downButton", "exitButton"};
  const char* texts[] = {"検索(&S)", "変換(&C)", "削除(&D)", "↑", "↓", "終了(&X)"};
  int previousY = -1;
  for (int i = 0; i < 6; ++i) {
    QPushButton* found = button(names[i]);
    ASSERT_NE(found, nullptr) << names[i];
    EXPECT_EQ(found->text(), QString::fromUtf8(texts[i]));
    EXPECT_GT(found->y(), previousY) << names[i];
    // right() is the button's last pixel column, so the button must end before the list begins.
    EXPECT_LT(found->geometry().right(), list()->x()) << names[i];
    previousY = found->y();
  }
  const QLabel* caption = dialog.findChild<QLabel*>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QString::fromUtf8("変換するファイル"));
  EXPECT_LT(caption->y(), list()->y());
}

TEST_F(ConverterDialogTest, ButtonsDriveTheList) {
  std::ofstream(folder / "a.bmp") << "x";
  QTest::mouseClick(button("searchButton"), Qt::LeftButton);
  ASSERT_EQ(list()->count(), 1);
  EXPECT_EQ(list()->item(0)->text(), QStringLiteral("a.bmp"));
  // Searching leaves no row selected, so this click deletes nothing and only adds a failure box.
  QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
  EXPECT_EQ(boxes.failures, 1);
  list()->setCurrentRow(0);
  QTest::mouseClick(button("convertButton"), Qt::LeftButton);
  // The one-byte file fails as unreadable, which adds a single box: 1 + 1 = 2. A colour depth
  // refusal would have added two.
  EXPECT_EQ(boxes.failures, 2);
  EXPECT_EQ(list()->currentRow(), 0);
  QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
  EXPECT_EQ(list()->count(), 0);
}

TEST_F(ConverterDialogTest, ArrowsMoveTheSelectedName) {
  model.add("a.bmp");
  model.add("b.bmp");
  // Names added straight to the model reach the widget only when a button refills it.
  QTest::mouseClick(button("upButton"), Qt::LeftButton);  // shows the names, nothing selected
  ASSERT_EQ(list()->count(), 2);
  list()->setCurrentRow(0);
  QTest::mouseClick(button("downButton"), Qt::LeftButton);
  EXPECT_EQ(list()->item(1)->text(), QStringLiteral("a.bmp"));
  EXPECT_EQ(list()->currentRow(), 1);
  QTest::mouseClick(button("upButton"), Qt::LeftButton);
  EXPECT_EQ(list()->item(0)->text(), QStringLiteral("a.bmp"));
}

}  // namespace
}  // namespace vex::bmp2blp
