#pragma once

// The tool window, "vazirav＆udadizMini2" (razodize: "vazirav＆udadizMini"):
// a view over ToolWindowModel.  The list's selection flows into the model;
// after each button the list is redrawn from the model.  Closing the window
// in any way saves the settings through the model.

#include "tools/sclm/tool_window_model.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vex::sclm {

class ToolDialog : public QDialog {
 public:
  // The model must have been opened.
  ToolDialog(ToolWindowModel& model, QWidget* parent = nullptr);

  void done(int result) override;

  QListWidget* fileList() const { return fileList_; }
  QLineEdit* extensionEdit() const { return extensionEdit_; }
  QLineEdit* outputNameEdit() const { return outputNameEdit_; }
  QPushButton* searchButton() const { return searchButton_; }
  QPushButton* upButton() const { return upButton_; }
  QPushButton* downButton() const { return downButton_; }
  QPushButton* deleteButton() const { return deleteButton_; }
  QPushButton* convertButton() const { return convertButton_; }
  // nullptr in razodize.
  QPushButton* commandSettingsButton() const { return commandSettingsButton_; }
  QPushButton* exitButton() const { return exitButton_; }

 private:
  QLayout* createListArea();
  QLayout* createNameArea();
  QLayout* createButtonRow();
  void connectControls();
  void runAndRefresh(void (ToolWindowModel::*action)());
  void openCommandSettings();
  void takeSelectionFromList();
  void refreshList();

  ToolWindowModel& model_;
  QListWidget* fileList_;
  QLineEdit* extensionEdit_;
  QLineEdit* outputNameEdit_;
  QPushButton* searchButton_;
  QPushButton* upButton_;
  QPushButton* downButton_;
  QPushButton* deleteButton_;
  QPushButton* convertButton_;
  QPushButton* commandSettingsButton_ = nullptr;
  QPushButton* exitButton_;
  bool closed_ = false;
};

}  // namespace vex::sclm
